/*
 * Each helper turns a file path, a web address or mail fields into a URL through ShellLinks and
 * hands it to the shared Modal instance to open in the shell.
 */
#include "access/openurl.h"

#include "access/shelllinks.h"
#include "base/modal.h"

void TMisc::openFile(const QString &path)
{
    Modal::instance().openInShell(ShellLinks::fileUrl(path));
}

void TMisc::openWeb(const QString &address)
{
    Modal::instance().openInShell(ShellLinks::webUrl(address));
}

void TMisc::openMail(const QString &address, const QString &subject, const QString &body)
{
    Modal::instance().openInShell(ShellLinks::mailUrl(address, subject, body));
}
