// ソリベ: the board game in one window.
#include <QApplication>

#include "shell/my_app.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  soribe::CMyApp theApp;
  if (!theApp.InitInstance(QApplication::arguments().mid(1))) return 1;
  return app.exec();
}
