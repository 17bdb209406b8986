#pragma once

#include "receipts/receiptsettings.h"

#include <QHash>
#include <QList>
#include <QString>

// The settings the kill test writes, step after step: two steps of three
// save the issuer block as the receipt editor does when it closes, the third
// applies the numbering dialog. Values change length from step to step and
// hold letters outside ASCII, so that no two neighbouring files are alike.
struct SettingsStep
{
    bool issuer = true;
    QHash<QString, QString> values; // the issuer block by control name
    QString start;                  // the numbering's starting number
    bool withYear = false;
};

inline SettingsStep settingsStep(int step)
{
    SettingsStep s;
    s.issuer = step % 3 != 2;
    if (!s.issuer) {
        s.start = QString::number(step * 7);
        s.withYear = step % 2 == 0;
        return s;
    }
    int i = 0;
    for (const ReceiptSettings::IssuerEntry &entry : ReceiptSettings::issuerEntries()) {
        s.values.insert(entry.control, QStringLiteral("%1 %2 ").arg(entry.key).arg(step)
                                           + QString((step + i) % 9, QChar(0x00E8)) + QStringLiteral(" Forlì"));
        ++i;
    }
    return s;
}

// One key as the settings writer stores it.
struct KeyWrite
{
    QString section;
    QString key;
    QString value;
};

// The keys of a step, in the order the receipts' settings write them.
inline QList<KeyWrite> keyWrites(const SettingsStep &s)
{
    QList<KeyWrite> writes;
    if (s.issuer) {
        for (const ReceiptSettings::IssuerEntry &entry : ReceiptSettings::issuerEntries())
            writes.append({QStringLiteral("Ditta Emittente"), entry.key, s.values.value(entry.control).trimmed()});
    } else {
        writes.append({QStringLiteral("Numerazione Ricevute"), QStringLiteral("Inizio"), s.start});
        writes.append({QStringLiteral("Numerazione Ricevute"), QStringLiteral("Indicazione Anno Solare"),
                       s.withYear ? QStringLiteral("Sì") : QStringLiteral("No")});
    }
    return writes;
}
