/*
 * Makes an Italian locale without group separators the default for every later QLocale.
 */
#include "base/formats.h"

#include <QLocale>

namespace ProgramFormats {

void apply()
{
    QLocale locale(QLocale::Italian, QLocale::Italy);
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QLocale::setDefault(locale);
}

} // namespace ProgramFormats
