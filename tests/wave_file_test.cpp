// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT

// The check of a cue file that both multimedia controls make before they play it.
#include "sound/wave_file.h"

#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

// Builds small RIFF/WAVE files byte by byte, writes each to a temporary file and checks what
// isWholeWaveFile and readCueSamples make of it. The helpers nest: little-endian fields go into
// chunks, a format chunk and a data chunk are joined, and riff puts the outer header round them.
// Each slot ending in _data fills a table, and Qt Test calls the slot of the same name without
// that ending once for each row.
std::string le32(unsigned value) {
    // The braces build the string from a list of characters, so zero bytes stay in and the result
    // has four bytes whatever the value. 400 is 0x190 and comes out as 90 01 00 00.
    return {char(value & 0xFF), char(value >> 8 & 0xFF), char(value >> 16 & 0xFF),
            char(value >> 24 & 0xFF)};
}

std::string le16(unsigned value) { return {char(value & 0xFF), char(value >> 8 & 0xFF)}; }

// The length field counts the body without its pad byte: "abc" is announced as 3 but takes 12
// bytes in all, 8 of header and 4 of padded body. With pad false the next chunk starts at an odd
// offset.
std::string chunk(const std::string& id, const std::string& body, bool pad = true) {
    std::string out = id + le32(static_cast<unsigned>(body.size())) + body;
    if (pad && body.size() % 2 == 1)
        out += '\0';
    return out;
}

// 16-bit mono PCM at 8 000 samples a second: 16 000 bytes a second, 2 bytes a sample.
const std::string format =
    chunk("fmt ", le16(1) + le16(1) + le32(8000) + le32(16000) + le16(2) + le16(16));
// Two frames in the form above. No byte is zero, since a string made from a plain literal would
// end there; data with zeros goes through bytes() instead.
const std::string samples = "\x01\x02\x03\x04";

// Integer PCM of `channels` channels of `bits` bits at 8 000 samples a second, and one frame
// of samples in that form.
std::string pcmFormat(unsigned channels, unsigned bits) {
    // Bytes in one frame, a sample for each channel. Six channels of 24 bits give 18, and so 144
    // 000 bytes a second.
    const unsigned block = channels * bits / 8;
    return chunk("fmt ", le16(1) + le16(channels) + le32(8000) + le32(8000 * block) + le16(block) +
                             le16(bits));
}
// Format tag 3 marks floating point samples, here of 4 bytes each: two channels make a frame of 8
// bytes and 64 000 bytes a second.
std::string floatFormat(unsigned channels) {
    return chunk("fmt ", le16(3) + le16(channels) + le32(8000) + le32(8000 * 4 * channels) +
                             le16(4 * channels) + le16(32));
}
// Bytes written out one by one, zeros included.
std::string bytes(std::initializer_list<int> values) {
    std::string out;
    for (int value : values)
        out += static_cast<char>(value);
    return out;
}
// Has the same size as the block in pcmFormat for the same arguments, so the data chunk holds
// exactly one frame. Nine channels of 8 bits give 9 bytes, which chunk then pads.
std::string oneFrame(unsigned channels, unsigned bits) {
    return std::string(channels * bits / 8, '\x20');
}

// The outer length leaves out its own 8 bytes of id and length but counts "WAVE". A 24-byte format
// chunk and a 12-byte data chunk give 4 + 24 + 12 = 40.
std::string riff(const std::string& chunks) {
    return "RIFF" + le32(static_cast<unsigned>(4 + chunks.size())) + "WAVE" + chunks;
}

// The bytes in a file of their own; removed again by the destructor.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& bytes) {
        // An array rather than a pointer to a literal, because mkstemp writes the name it chose
        // over the six X's.
        char name[] = "/tmp/wave_file_testXXXXXX";
        const int fd = mkstemp(name);
        if (fd >= 0) {
            // Set before the write, so that the destructor removes the file even when the write
            // fails.
            path_ = name;
            const ssize_t written = write(fd, bytes.data(), bytes.size());
            close(fd);
            // A short write and a failed one, which returns -1, both leave ok_ false.
            ok_ = written == static_cast<ssize_t>(bytes.size());
        }
    }
    ~TemporaryFile() {
        if (!path_.empty())
            std::remove(path_.c_str());
    }
    const std::string& path() const { return path_; }
    bool ok() const { return ok_; }

private:
    // Stays empty when no file could be created; the destructor then has nothing to remove.
    std::string path_;
    bool ok_ = false;
};

} // namespace

class WaveFileTest : public QObject {
    Q_OBJECT

private slots:
    void wholeFilesOnly_data() {
        QTest::addColumn<std::string>("bytes");
        QTest::addColumn<bool>("whole");
        QTest::newRow("format, then samples") << riff(format + chunk("data", samples)) << true;
        QTest::newRow("an odd-length chunk, its pad byte, then the data")
            << riff(format + chunk("LIST", "abc") + chunk("data", samples)) << true;
        // The data chunk starts at offset 47 here. A reader that steps over the pad byte goes on
        // at 48, where it finds "ata" and a length byte instead of the id.
        QTest::newRow("an odd-length chunk without its pad byte")
            << riff(format + chunk("LIST", "abc", false) + chunk("data", samples)) << false;
        QTest::newRow("an empty data chunk") << riff(format + chunk("data", "")) << false;
        QTest::newRow("samples before the format")
            << riff(chunk("data", samples) + format) << false;
        QTest::newRow("no format at all") << riff(chunk("data", samples)) << false;
        // Only the data chunk's own length is wrong, 400 against 4 bytes present; the outer length
        // still matches the file.
        QTest::newRow("fewer samples than promised")
            << riff(format + "data" + le32(400) + samples) << false;
        QTest::newRow("not RIFF") << "RIFX" + riff(format + chunk("data", samples)).substr(4)
                                  << false;
        QTest::newRow("RIFF but not WAVE")
            << "RIFF" + le32(4) + "AVI " + format + chunk("data", samples) << false;
        QTest::newRow("a text file")
            << std::string("pinpon, in words rather than sound\n") << false;
        QTest::newRow("an empty file") << std::string() << false;
    }
    void wholeFilesOnly() {
        QFETCH(std::string, bytes);
        QFETCH(bool, whole);
        const TemporaryFile file(bytes);
        // Comes first because a file that was never written properly could also give false, and
        // the rows that expect false would then pass for the wrong reason.
        QVERIFY(file.ok());
        QCOMPARE(isWholeWaveFile(file.path()), whole);
    }

    // A chime may be surround sound, up to the eight channels of 7.1; more is no chime.
    void channelCounts_data() {
        QTest::addColumn<unsigned>("channels");
        QTest::addColumn<unsigned>("bits");
        QTest::addColumn<bool>("cue");
        QTest::newRow("mono, 16 bits") << 1u << 16u << true;
        QTest::newRow("5.1, 16 bits") << 6u << 16u << true;
        QTest::newRow("5.1, 24 bits") << 6u << 24u << true;
        QTest::newRow("7.1, 16 bits") << 8u << 16u << true;
        QTest::newRow("nine channels, 16 bits") << 9u << 16u << false;
        // A frame of 9 bytes is smaller than the 16 of the accepted 7.1 row, so this refusal comes
        // from the channel count and not from the frame size.
        QTest::newRow("nine channels, 8 bits") << 9u << 8u << false;
        QTest::newRow("sixteen channels, 16 bits") << 16u << 16u << false;
    }
    void channelCounts() {
        QFETCH(unsigned, channels);
        QFETCH(unsigned, bits);
        QFETCH(bool, cue);
        const TemporaryFile file(
            riff(pcmFormat(channels, bits) + chunk("data", oneFrame(channels, bits))));
        QVERIFY(file.ok());
        QCOMPARE(isWholeWaveFile(file.path()), cue);
    }

    // What a player is handed: whole frames of the data chunk and nothing else, in the form
    // the file gives, 24-bit samples widened to 32 bits.
    void samplesAsAPlayerGetsThem_data() {
        using E = CueSamples::Encoding;
        QTest::addColumn<std::string>("file");
        QTest::addColumn<int>("encoding"); // CueSamples::Encoding, or -1 for no samples at all
        QTest::addColumn<unsigned>("channels");
        QTest::addColumn<std::string>("samples");
        // Three frames of 16-bit mono, but only one and a half of 16-bit stereo.
        const std::string six = bytes({1, 2, 3, 4, 5, 6});
        QTest::newRow("16-bit mono")
            << riff(pcmFormat(1, 16) + chunk("data", six)) << int(E::Int16) << 1u << six;
        QTest::newRow("16-bit mono, a byte past the last frame")
            << riff(pcmFormat(1, 16) + chunk("data", bytes({1, 2, 3, 4, 5}))) << int(E::Int16) << 1u
            << bytes({1, 2, 3, 4});
        QTest::newRow("16-bit stereo, two bytes past the last frame")
            << riff(pcmFormat(2, 16) + chunk("data", six)) << int(E::Int16) << 2u
            << bytes({1, 2, 3, 4});
        // Three bytes do not fill a frame of four, so there are no samples at all. The 0 channels
        // are a filler: the test returns before it compares them.
        QTest::newRow("16-bit stereo, less than a frame")
            << riff(pcmFormat(2, 16) + chunk("data", bytes({1, 2, 3}))) << -1 << 0u
            << std::string();
        QTest::newRow("8-bit mono, unsigned")
            << riff(pcmFormat(1, 8) + chunk("data", bytes({0x80, 0xFF, 0}))) << int(E::UnsignedInt8)
            << 1u << bytes({0x80, 0xFF, 0});
        // Each sample gets a zero as its new lowest byte, which comes first in little-endian
        // order: 0x030201 becomes 0x03020100. The loudness relative to full scale stays the same.
        // The seventh byte lies past the 6-byte frame and is dropped.
        QTest::newRow("24-bit stereo, widened; a byte past the frame")
            << riff(pcmFormat(2, 24) + chunk("data", bytes({1, 2, 3, 4, 5, 6, 7}))) << int(E::Int32)
            << 2u << bytes({0, 1, 2, 3, 0, 4, 5, 6});
        QTest::newRow("32-bit integer mono")
            << riff(pcmFormat(1, 32) + chunk("data", bytes({1, 2, 3, 4}))) << int(E::Int32) << 1u
            << bytes({1, 2, 3, 4});
        QTest::newRow("32-bit float stereo")
            << riff(floatFormat(2) + chunk("data", bytes({1, 2, 3, 4, 5, 6, 7, 8})))
            << int(E::Float32) << 2u << bytes({1, 2, 3, 4, 5, 6, 7, 8});
        const std::string frame51 = bytes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
        QTest::newRow("5.1, 16 bits")
            << riff(pcmFormat(6, 16) + chunk("data", frame51)) << int(E::Int16) << 6u << frame51;
        // Both LIST bodies have odd lengths, 3 and 5, so pad bytes have to be stepped over on the
        // way to the samples.
        QTest::newRow("chunks before and after the samples")
            << riff(chunk("JUNK", std::string(100, 'j')) + pcmFormat(1, 16) + chunk("LIST", "abc") +
                    chunk("data", six) + chunk("LIST", "after"))
            << int(E::Int16) << 1u << six;
    }
    void samplesAsAPlayerGetsThem() {
        QFETCH(std::string, file);
        QFETCH(int, encoding);
        QFETCH(unsigned, channels);
        QFETCH(std::string, samples);
        const TemporaryFile wave(file);
        QVERIFY(wave.ok());
        const std::optional<CueSamples> read = readCueSamples(wave.path());
        QCOMPARE(read.has_value(), encoding >= 0);
        // The check and the reader must agree: a file passes as whole exactly when samples can be
        // read from it.
        QCOMPARE(isWholeWaveFile(wave.path()), encoding >= 0);
        if (!read)
            return;
        QCOMPARE(int(read->encoding), encoding);
        QCOMPARE(read->channels, channels);
        QCOMPARE(read->sampleRate, 8000u);
        QCOMPARE(std::string(read->bytes.begin(), read->bytes.end()), samples);
    }

    void aMissingFileIsNoCue() { QVERIFY(!isWholeWaveFile("/tmp/no such cue here.wav")); }
};

// Runs without an application object, as the tests only read files. The include below brings in
// what moc generates for a Q_OBJECT class defined in a .cpp file.
QTEST_APPLESS_MAIN(WaveFileTest)
#include "wave_file_test.moc"
