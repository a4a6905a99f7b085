#include "ui/common/toolkit_texts.h"
#include "ui/main_window/form1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    useJapaneseToolkitTexts(application);
    // The main window ends the run itself, also when its frame is closed with the help
    // window still open.
    QApplication::setQuitOnLastWindowClosed(false);
    Form1 form1;
    form1.showAsStartupWindow();
    return QApplication::exec();
}
