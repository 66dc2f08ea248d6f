// Writes the pictures stored with the browser's windows:
//   ventanas/principal/imagenes/  bienvenida.png, bocadillo.png, puerta0-4.png
//   ventanas/comun/imagenes/      anda0-7.png, icono00-43.png, lista0-5.png
//   ventanas/grados/imagenes/     rama0-6.png
//   ventanas/cuestionarios/imagenes/  continuar.png, lomce_*.png, profe_atras.png, profe_adelante.png
//   ventanas/fp/imagenes/         heli_peque.png, gm_flecha_derecha.png, gm_flecha_izquierda.png
//   plataforma/imagenes/          rumbora.png (the programs' icon)
// Usage: iconos [repository folder]   (default: the repository of this source)

#include "flechas_profe.h"
#include "medio.h"
#include "piezas.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

using namespace iconos;

// Paints every picture in memory and saves each one through `escribir`, so the closing message
// reports how many files were handed to `guardar`.
int main(int argc, char **argv) {
    // Painting only on images: no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The `qputenv` call above has to come before this constructor, because Qt picks its platform
    // plugin when the application object is built; painting on images also needs this object to
    // exist.
    QGuiApplication app(argc, argv);

    // A first argument replaces the built-in `RAIZ_REPOSITORIO`; a relative path is resolved from
    // the current directory.
    const QString raiz = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                  : QString::fromUtf8(RAIZ_REPOSITORIO);
    // Each folder keeps its trailing slash, so a file name can be joined with plain `+`.
    const QString principal = QDir(raiz).filePath("ventanas/principal/imagenes/");
    const QString grados = QDir(raiz).filePath("ventanas/grados/imagenes/");
    const QString comun = QDir(raiz).filePath("ventanas/comun/imagenes/");
    const QString cuestionarios = QDir(raiz).filePath("ventanas/cuestionarios/imagenes/");
    const QString fp = QDir(raiz).filePath("ventanas/fp/imagenes/");
    const QString plataforma = QDir(raiz).filePath("plataforma/imagenes/");

    int escritos = 0;
    // Every picture goes through this lambda so that `escritos` counts each call to `guardar`.
    auto escribir = [&](const QImage &imagen, const QString &ruta) {
        guardar(imagen, ruta);
        ++escritos;
    };

    escribir(bienvenida(), principal + "bienvenida.png");
    escribir(bocadillo(), principal + "bocadillo.png");
    for (int i = 0; i < kFotogramasAnda; ++i)
        escribir(fotogramaAnda(i), comun + QString("anda%1.png").arg(i));
    for (int i = 0; i < kFotogramasPuerta; ++i)
        escribir(fotogramaPuerta(i), principal + QString("puerta%1.png").arg(i));
    for (int i = 0; i < kIconosLista; ++i)
        escribir(iconoLista(i), comun + QString("icono%1.png").arg(i, 2, 10, QChar('0')));
    for (int i = 0; i < kIconosRamas; ++i)
        escribir(iconoRama(i), grados + QString("rama%1.png").arg(i));
    for (int i = 0; i < kIconosPequenos; ++i)
        escribir(iconoPequeno(i), comun + QString("lista%1.png").arg(i));
    escribir(flechaContinuar(), cuestionarios + "continuar.png");
    // `dibujosLomce` supplies names without an extension, so ".png" is added here.
    for (const DibujoLomce &d : dibujosLomce())
        escribir(d.imagen, cuestionarios + d.nombre + ".png");
    escribir(flechaProfe(false), cuestionarios + "profe_atras.png");
    escribir(flechaProfe(true), cuestionarios + "profe_adelante.png");
    escribir(heliPeque(), fp + "heli_peque.png");
    // Only `derecha == false` mirrors the arrow, so `true` gives the right-pointing file.
    escribir(flechaMedio(true), fp + "gm_flecha_derecha.png");
    escribir(flechaMedio(false), fp + "gm_flecha_izquierda.png");
    escribir(iconoPrograma(), plataforma + "rumbora.png");

    // `absolutePath` prints the resolved folder even when a relative one was given.
    std::printf("%d pictures written under %s\n", escritos, qPrintable(QDir(raiz).absolutePath()));
    return 0;
}
