#pragma once

#include <QStringList>

#include <cstdio>

// The verbs of ostelio-tool. Each returns the process exit code: 0 for
// success, 1 for a damaged file (check), a summary without totals because
// a receipt's date or amount cannot be read (summary), guests the police
// service would refuse (police) or price-list cards whose stock cannot be
// read (understock), 2 for bad input or a failure.
namespace ToolCommands {

int run(const QStringList &arguments, std::FILE *in, std::FILE *out, std::FILE *err);

} // namespace ToolCommands
