// The floor that Chanmira's cold start is set against: a bare Qt 6 window
// holding a table of 202 rows and 12 columns, its first paint caught by the
// same probe as Chanmira's.  Given a size (`bare_table_window 654x491`) it
// opens that size, the size of the editor it is set against.
#include "shell/FirstPaintProbe.h"

#include <QApplication>
#include <QStringList>
#include <QTableWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    shell::armFirstPaintProbe();
    QTableWidget table(202, 12);
    if (argc > 1) {
        const QStringList size = QString::fromLocal8Bit(argv[1]).split(QLatin1Char('x'));
        if (size.size() == 2) table.resize(size[0].toInt(), size[1].toInt());
    }
    for (int row = 0; row < table.rowCount(); ++row)
        for (int column = 0; column < table.columnCount(); ++column)
            table.setItem(row, column, new QTableWidgetItem(QString::number(row * 12 + column)));
    table.show();
    return QApplication::exec();
}
