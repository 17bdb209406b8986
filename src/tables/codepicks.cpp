/*
 * Holds the fixed table of pick-list targets and turns a picked line into the texts to write into
 * the customer card. target() finds an entry by list and trimmed token. assignments() splits the
 * line with CodeTables::split and pairs the code, the name and, where the entry has a province
 * control, the province with their control names.
 */
#include "tables/codepicks.h"

#include <array>

namespace CodePicks {

namespace {

using T = CodeTables::Table;

// Two entries share "clienti_luogoril"; target() also compares the table, so the States list and
// the Municipalities list each find their own entry.
constexpr std::array<Target, 7> kTargets = {{
    {"impTipo", "TfrmCodici_Tipo", "clienti_tipo", T::GuestTypes, "txtCodTipo", "txtTipo", nullptr},
    {"impTipoDoc", "TfrmCodici_Documenti", "clienti_tipodoc", T::Documents, "txtCodTipoDoc", "txtTipoDoc", nullptr},
    {"impStatoNasc", "TfrmCodici_Stati", "clienti_statonasc", T::States, "txtCodStatoNasc", "txtStatoNasc", nullptr},
    {"impCittadinanza", "TfrmCodici_Stati", "clienti_cittadinanza", T::States, "txtCodCittadinanza",
     "txtCittadinanza", nullptr},
    {"impStatoLuogoRil", "TfrmCodici_Stati", "clienti_luogoril", T::States, "txtCodLuogoRil", "txtLuogoRil", nullptr},
    {"impComuneNasc", "TfrmCodici_Comuni", "clienti_comunenasc", T::Municipalities, "txtCodComuneNasc",
     "txtComuneNasc", "txtProvNasc"},
    {"impComuneLuogoRil", "TfrmCodici_Comuni", "clienti_luogoril", T::Municipalities, "txtCodLuogoRil",
     "txtLuogoRil", nullptr},
}};

} // namespace

std::span<const Target> targets()
{
    return kTargets;
}

const Target *target(CodeTables::Table table, const QString &token)
{
    const QString wanted = token.trimmed();
    for (const Target &entry : kTargets) {
        if (entry.table == table && wanted == QLatin1StringView(entry.token))
            return &entry;
    }
    return nullptr;
}

QList<Assignment> assignments(CodeTables::Table table, const QString &token, const QString &line)
{
    const Target *to = target(table, token);
    // With no target or an empty line nothing is split, and the caller gets no control to write.
    if (!to || line.isEmpty())
        return {};
    const CodeTables::Picked picked = CodeTables::split(table, line);
    QList<Assignment> out{{QString::fromLatin1(to->codeControl), picked.code},
                          {QString::fromLatin1(to->nameControl), picked.name}};
    if (to->provinceControl)
        out.append({QString::fromLatin1(to->provinceControl), picked.province});
    return out;
}

} // namespace CodePicks
