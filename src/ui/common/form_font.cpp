#include "ui/common/form_font.h"

#include <QFontDatabase>
#include <QStringList>

#include <cmath>

namespace {

// The first face of the list that is installed, looked up once: naming a missing face in
// every font would send each one through the font system's fallback search again.
QString formFamily() {
    static const QString family = [] {
        for (const QString& name : {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"),
                                    QStringLiteral("Noto Sans CJK JP")})
            if (QFontDatabase::hasFamily(name))
                return name;
        return QString();
    }();
    return family;
}

} // namespace

QFont formFont(double points, bool bold) {
    QFont font;
    if (!formFamily().isEmpty())
        font.setFamily(formFamily());
    font.setStyleHint(QFont::SansSerif);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    return font;
}
