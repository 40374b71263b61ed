#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream(stdout) << QCoreApplication::translate("main", "Kelvane is not ready to run yet.") << '\n';
    return 0;
}
