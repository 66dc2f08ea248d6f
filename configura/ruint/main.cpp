// RuInt: the self-extractor of the distribution copy. It unpacks the ZIP archive appended to its
// own program file into a folder the user chooses ("--destino FOLDER" chooses it without asking).
#include "archivo_zip.h"
#include "traducciones.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {
const char *const Uso = "Uso: RumboraInternet [--destino CARPETA]\n";

// Shows the text as plain text in a message box when interactive, or prints it to standard output
// on success and to standard error on failure. It returns the process exit code, 0 for success and
// 1 for failure, so the caller can return its answer directly.
int Informar(bool interactivo, bool bien, const QString &texto)
{
    if (interactivo) {
        QMessageBox caja(bien ? QMessageBox::Information : QMessageBox::Warning, QStringLiteral("Rumbora"), texto,
                         QMessageBox::Ok);
        caja.setTextFormat(Qt::PlainText);
        caja.exec();
    } else {
        std::fprintf(bien ? stdout : stderr, "%s\n", texto.toLocal8Bit().constData());
    }
    return bien ? 0 : 1;
}
} // namespace

int main(int argc, char **argv)
{
    QString destino;
    bool interactivo = true;
    // Only "--destino" followed by a value is accepted. Any other argument, or "--destino" given
    // as the last argument with no value, prints the usage and exits with code 2. If "--destino"
    // is given twice, the last value wins.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--destino") == 0 && i + 1 < argc) {
            destino = QString::fromLocal8Bit(argv[++i]);
            interactivo = false;
        } else {
            std::fputs(Uso, stderr);
            return 2;
        }
    }
    // A run with "--destino" builds only a QCoreApplication, so it needs no display. Dialogs and
    // message boxes are used only in the interactive run.
    std::unique_ptr<QCoreApplication> app;
    if (interactivo)
        app = std::make_unique<QApplication>(argc, argv);
    else
        app = std::make_unique<QCoreApplication>(argc, argv);
    const QString programa = QCoreApplication::applicationFilePath();

    if (interactivo) {
        // The folder picker speaks Castilian, as this program's own messages do.
        CargarTraduccionesQt(0);
        destino = QFileDialog::getExistingDirectory(nullptr, QStringLiteral("Elige la carpeta donde copiar el Rumbora"),
                                                    QDir::homePath(), QFileDialog::ShowDirsOnly);
        // An empty path means the folder picker was cancelled, so the program ends with code 0 and
        // extracts nothing.
        if (destino.isEmpty())
            return 0;
    }
    QString error;
    // The archive is read from this program's own file. The destination is made absolute, so both
    // the extraction and the success message use the full path.
    if (!ArchivoZip::Extraer(programa, QDir(destino).absolutePath(), &error))
        return Informar(interactivo, false, QStringLiteral("No se ha podido copiar el Rumbora.\n") + error);
    return Informar(interactivo, true,
                    QStringLiteral("El Rumbora está en la carpeta\n") + QDir(destino).absolutePath() +
                        QStringLiteral("\nPara empezar, abre el programa RumboraWindows18_19."));
}
