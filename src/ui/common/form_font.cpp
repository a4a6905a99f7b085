// SPDX-FileCopyrightText: 2026 The parking-experiment authors
//
// SPDX-License-Identifier: MIT

#include "ui/common/form_font.h"

#include "ui/shared/twips.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

#include <cmath>
#include <cstdio>

namespace {

// The proportional Gothic faces of the list that are installed, in its order, looked up once:
// naming a missing face in every font would send each one through the font system's
// fallback search again.
const QStringList& formFamilies() {
    static const QStringList families = [] {
        QStringList installed;
        for (const QString& name : {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"),
                                    QStringLiteral("Noto Sans CJK JP")})
            if (QFontDatabase::hasFamily(name))
                installed.append(name);
        return installed;
    }();
    return families;
}

QString formFamily() { return formFamilies().isEmpty() ? QString() : formFamilies().front(); }

} // namespace

QFont formFont(double points, bool bold) {
    QFont font;
    if (!formFamily().isEmpty())
        font.setFamily(formFamily());
    font.setStyleHint(QFont::SansSerif);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setPixelSize(pointPixels(points));
    font.setBold(bold);
    return font;
}

void useFormFacesForJapanese() {
    // Without this the font system picks the Japanese face, which on Debian is the monospaced
    // IPAGothic: a second look beside the window fonts, and a second font file in memory.
    const QString family = QGuiApplication::font().family();
    if (!formFamilies().isEmpty() && !formFamilies().contains(family))
        QFont::insertSubstitutions(family, formFamilies());
}

void tellIfNoJapaneseFont(const char* programName) {
    if (!formFamilies().isEmpty() || !QFontDatabase::families(QFontDatabase::Japanese).isEmpty())
        return;
    std::fprintf(stderr,
                 "%s: 日本語のフォントが見つからないので、文字が四角になります。"
                 "fonts-ipafont-gothic（または fonts-noto-cjk）をインストールしてください。"
                 " / No Japanese font is installed, so the text shows as boxes: install "
                 "fonts-ipafont-gothic (or fonts-noto-cjk), e.g. sudo apt-get install "
                 "fonts-ipafont-gothic.\n",
                 programName);
}
