/*
 * Starts the widget application, shows the console dialog and runs the event loop until the
 * application quits.
 */
#include "console/dialog.h"

#include <QApplication>

int main(int argc, char **argv)
{
    // Qt requires the application object before any widget is created.
    QApplication application(argc, argv);
    Dialog window;
    window.show();
    return application.exec();
}
