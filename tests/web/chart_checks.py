# SPDX-FileCopyrightText: 2026 The parking-experiment authors
# SPDX-License-Identifier: MIT
"""What the companion page's two figures must show in every engine: each chart, under it its
caption (the mean) and the link to its table, none drawn over another."""

# For each figure: the chart's box, the caption's and the table link's, and whether the point
# at the middle of the caption and of the link is theirs (not the chart's, drawn over them).
FIGURES = """
const own = (e) => {
  const r = e.getBoundingClientRect();
  const at = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
  return { text: e.textContent.trim(), seen: !!at && (at === e || e.contains(at)) };
};
return ["fixed", "free"].map((policy) => {
  const caption = document.getElementById(policy + "-mark");
  caption.scrollIntoView({ block: "center" });
  return { chart: document.getElementById(policy + "-chart").getBoundingClientRect().toJSON(),
           caption: own(caption), link: own(document.getElementById(policy + "-summary")) };
});
"""


class ChartChecks:
    """For a test case whose js(script) runs a script in the companion page."""

    def assert_each_chart_above_its_caption_and_link(self, where=""):
        for policy, figure in zip(("fixed", "free"), self.js(FIGURES)):
            with self.subTest(chart=policy, where=where):
                self.assertGreater(figure["chart"]["height"], 100)
                self.assertNotEqual(figure["caption"]["text"], "")
                self.assertTrue(figure["caption"]["seen"], "the caption is covered")
                self.assertTrue(figure["link"]["seen"], "the table's link is covered")
