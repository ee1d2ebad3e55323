// The floor that Chanmira's cold start is set against: a bare Qt 6 window
// holding a table of 202 rows and 12 columns, its first paint caught by the
// same probe as Chanmira's.
#include "shell/FirstPaintProbe.h"

#include <QApplication>
#include <QTableWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    shell::armFirstPaintProbe();
    QTableWidget table(202, 12);
    for (int row = 0; row < table.rowCount(); ++row)
        for (int column = 0; column < table.columnCount(); ++column)
            table.setItem(row, column, new QTableWidgetItem(QString::number(row * 12 + column)));
    table.show();
    return QApplication::exec();
}
