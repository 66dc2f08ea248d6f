#pragma once
// The programs' icon (a 256 x 256 PNG with transparency), carried inside each program as a
// Windows program carries its icon in its executable: the windows show it, and the installation
// writes it beside the installed browser for the shortcuts' "Icon=" line (IconoFichero,
// plataforma_configura/icono_fichero.h).
#include <QByteArray>
#include <QIcon>
#include <QString>

class IconoPrograma {
public:
    static QByteArray Png();  // the PNG file's bytes
    static QIcon Icono();     // for QApplication::setWindowIcon
    static QString Recurso(); // its path among the program's resources
};
