#include "render/label_text.h"

#include <QDate>

#include "data/date_value.h"
#include "render/shown_text.h"

namespace quelmora {

QString labelText(const PointTable& table, int index, const QLocale& locale) {
    const std::string_view label = table.Label(index);
    QString asItStands = shownText(label);
    if (!table.DateLabels) {
        return asItStands;
    }
    const std::optional<double> serial = dateValue(label);
    if (!serial) {
        return asItStands;
    }
    const std::optional<CivilDate> civil = civilFromSerial(*serial);
    if (!civil) {
        return asItStands;
    }
    const QDate date(civil->year, civil->month, civil->day);
    if (!date.isValid()) {
        return asItStands;
    }
    // The digits are written without the locale, so they stay ASCII in every locale; only the
    // weekday name is the locale's.
    return date.toString(u"yy/MM/dd") + u'(' +
           locale.dayName(date.dayOfWeek(), QLocale::ShortFormat) + u')';
}

}  // namespace quelmora
