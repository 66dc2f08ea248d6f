// The whole loading of the degrees window's tables (per-language lists, then the data-folder tables
// with their cross-checks) over a copy of the shipped data folder in which one file is replaced by
// the input. The input's first byte picks the file (its position in Ficheros, modulo their number);
// the rest is the file's content. semillas_carga_grados.py makes the seeds from the shipped files.
#include "soporte_fuzz.h"

#include "carpeta_grados.h"
#include "datos.h"
#include "grados/datos_grados.h"

#include <QDir>
#include <QFile>

#include <cstddef>
#include <cstdint>

namespace {
// The files that the loading reads, in the order of semillas_carga_grados.py.
const char *const Ficheros[] = {
    "cas/materiasp", "cas/carreran", "cas/carrenue", "cas/carreranb", "cas/otros",   "cas/itinerar",
    "cas/fp",        "cas/reqfp",    "cas/asignafp", "cas/asignaot",  "cas/activida", "cas/familias",
    "cas/profesio",  "comunida",     "lugar",        "comuint",       "lu1",          "lu2",
    "lu3",           "lu4",          "cuestiocua",   "cuestioint",    "cuestioeso",   "datcarnphp",
    "datgradosphp",  "datfpsphp",    "datluggsphp",  "dobles"};
constexpr std::size_t NumFicheros = sizeof(Ficheros) / sizeof(Ficheros[0]);

QByteArray Leer(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Escribir(const QString &ruta, const char *datos, qint64 tam)
{
    QFile f(ruta);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(datos, tam);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t tam)
{
    static QByteArray originales[NumFicheros];
    static const QString carpeta = [] {
        const QString c = PrepararFuzz() + QStringLiteral("rumbora18_19/");
        QDir().mkpath(c + QStringLiteral("cas"));
        for (std::size_t i = 0; i < NumFicheros; ++i) {
            originales[i] = Leer(QStringLiteral(RUMBORA_DATOS_FUENTE "/") + QLatin1String(Ficheros[i]));
            Escribir(c + QLatin1String(Ficheros[i]), originales[i].constData(), originales[i].size());
        }
        CrearTablasGrados();
        return c;
    }();
    if (tam == 0)
        return 0;
    const std::size_t elegido = datos[0] % NumFicheros;
    const QString ruta = carpeta + QLatin1String(Ficheros[elegido]);
    Escribir(ruta, reinterpret_cast<const char *>(datos + 1), static_cast<qint64>(tam - 1));

    CarpetaDatos = carpeta;
    SubcarpetaIdioma = QStringLiteral("cas/");
    ErrorDatos = false;
    UltimaFamiliaGS = InicioTitulosBarraGS = 0;
    CargarListasIdioma();
    if (!ErrorDatos) {
        CompletarListasIdioma();
        CargarDatosCarpeta();
    }

    Escribir(ruta, originales[elegido].constData(), originales[elegido].size());
    OlvidarAvisos();
    ErrorDatos = false;
    return 0;
}
