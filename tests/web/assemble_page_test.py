# SPDX-FileCopyrightText: 2026 The parking-experiment authors
# SPDX-License-Identifier: MIT
"""What the page's assembly does with a JSON data block: its text kept from ending the element,
checked to be JSON, and left out of the policy's hashes, which only what runs needs."""

import json
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "src", "web"))
import assemble_page  # noqa: E402


class DataBlockTest(unittest.TestCase):
    def test_no_text_can_end_or_comment_out_its_block(self):
        for text in ('{"a":"</script>"}', '{"a":"<!--"}', '["<", "x<y", "</SCRIPT"]'):
            with self.subTest(text=text):
                written = assemble_page.data_block_text("@X@", text)
                self.assertNotIn("<", written)
                self.assertEqual(json.loads(written), json.loads(text))

    def test_a_text_that_is_not_json_stops_the_build(self):
        for text in ("", "{'a': 1}", '{"a": 1', "回数"):
            with self.subTest(text=text), self.assertRaises(SystemExit):
                assemble_page.data_block_text("@X@", text)

    def test_only_what_runs_is_hashed(self):
        page = ('<script>1</script><script type="application/json" id="d">{}</script>'
                '<script type="text/plain" id="later">2</script>')
        self.assertEqual(assemble_page.element_hashes(page, "script"), [
            # sha256 of "1" and of "2", in base64
            "'sha256-a4ayc/80/OGda4BO/1o/V0etpOqiLx1JwB5S3beHW0s='",
            "'sha256-1HNeOiZeFu7gP1lxi5tdAwGcB9i2xR+Q2jpmbuwTqzU='",
        ])


if __name__ == "__main__":
    unittest.main()
