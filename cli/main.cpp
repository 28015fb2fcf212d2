// The entry of quillometer-cli.
#include "cli/TCommandLine.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTextStream uit(stdout);
    QTextStream fout(stderr);
    TCommandLine cli(uit, fout);
    const int status = cli.run(app.arguments().mid(1));
    uit.flush();
    fout.flush();
    std::fflush(nullptr);
    // A job of a million words is millions of small texts; freeing them one by one would
    // take a second. Every file is written and closed: the system takes the memory back whole.
    std::_Exit(status);
}
