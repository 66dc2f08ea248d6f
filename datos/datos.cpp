/*
 * Holds the program-wide state read at start-up and the loading sequence that fills it.
 * IniciarDatos creates every shared table, fixes the program and data folders, and reads the
 * settings record opega92. It then loads the interface texts for the record's language, the
 * pictures, the map hit tables and the reference texts, setting ErrorDatos and returning early
 * when a required file fails. LiberarDatos runs the registered release functions, then frees the
 * interface texts, the tables and the pictures, after which the Compartida wrappers hand back
 * empty tables. Once a probe sets FicherosSoloLectura, later probes open files read-only and
 * settings are not written.
 */
#include "datos.h"

#include "avisos.h"
#include "centro.h"
#include "enteros.h"
#include "fichero.h"
#include "fichero_normal.h"
#include "informe.h"
#include "lectores.h"
#include "texto.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QScreen>

#include <algorithm>
#include <cstring>
#include <vector>

bool ErrorDatos = false;
QString CarpetaPrograma;
QString CarpetaDatos;
QString SubcarpetaIdioma;

RegistroCentro DatosCentro{};
QString Centro;
int Animacion = 0;
int Idioma = 0;
bool IdiomaNoCas = false;
bool FicherosSoloLectura = false;

// These are defaults until IniciarDatos reads the primary screen and resets the list widths.
int AltoPantalla = 768;
int LimiteAltoPantalla = 700;
int AnchoLista = 60;
int AnchoListaFP = 60;
int AnchoListaLarga = 90;
int AnchoListaCorta = 55;
bool CentrarVentanas = true;
QString NombreFuente = QStringLiteral("Arial");
int AnchoEtiquetaMapa = 115;
int ComunidadMapa = 1;
int ContAyuda = 0;
PaletaColores ColoresTema;

Compartida<TablaLineas75> TextosInterfaz;
TablaFija<QString, PrimerTexto, UltimoTexto> Texto;
TablaTextos100 TextosInforma, TextosMaterias;
int NumTextosInforma = 0, NumTextosMaterias = 0;

TablaFija<std::int32_t, 1, 19> EstrellaX, EstrellaY;
TablaFija<bool, 1, 19> EstrellaOn;
TablaFija<Corta<2>, 1, 64> CodProvincia;

Compartida<TablaLineas> NombresGrados, NombresAgrupaciones, TitulosGS, OtrosEstudios, Comunidades, Listado, Listado2,
    RequisitosFP, ListaActividades, WebLugar, WebComunidad, NombresLugar, TitulosGM, TitulosBasica,
    LineasCertificados, FamiliasGS, FamiliasGM, ListaFamilias, Cuestiones, Cualidades, Intereses, NombresItinerarios,
    LugaresBasica;
std::array<Compartida<TablaLineas>, 5> ListaAux;
Compartida<TablaLineas> Lugares1, Lugares2, Lugares3, Lugares4;
// Maps indices 1 to 4 to the four place tables, so code can choose a table by number. The pointers
// refer to globals that live as long as the program.
TablaFija<Compartida<TablaLineas> *, 1, 4> Lugares = [] {
    TablaFija<Compartida<TablaLineas> *, 1, 4> t;
    t[1] = &Lugares1;
    t[2] = &Lugares2;
    t[3] = &Lugares3;
    t[4] = &Lugares4;
    return t;
}();
Compartida<TablaLineas75> EnunciadosGM, CuestionarioGM, ListaAux75;
Compartida<TablaAsignaturas> AsignaturasGS, AsignaturasGM, AsignaturasBasica;
Compartida<TablaAsignaturasOtros> AsignaturasOtros;
Compartida<TablaCuestionario> CualidadesItinerario, InteresesItinerario, PreguntasArea;
Compartida<TablaBytesGrado> UnivGrado, NotasCorte;
Compartida<TablaLineas90> DetallesCertificados;

Compartida<QImage> BmpChica, BmpParte, BmpHeli, BmpMapa, BmpMapaCat, BmpMapaMad, BmpSuelo, BmpMarcoIzq, BmpMarcoDer,
    BmpMarcoAr, BmpImagen, BmpAyuda, BmpAnda, BmpPuerta;

namespace {

// Holds the maximum size for each interface text number from 0 to 749. It is read only through
// CapacidadTexto, which guards the range.
const unsigned char CapacidadesTexto[750] = {
#include "capacidades_textos.inc"
};

// Built on first use, so a registration made from another file's static initialisation finds the
// list ready.
std::vector<void (*)()> &Liberaciones()
{
    static std::vector<void (*)()> v;
    return v;
}

// Every shared table must be listed here. A table left out is never created by IniciarDatos nor
// freed by LiberarDatos.
template <class F>
void ParaCadaTabla(F f)
{
    for (auto *t : {&NombresGrados, &NombresAgrupaciones, &TitulosGS, &OtrosEstudios, &Comunidades, &Listado,
                    &Listado2, &RequisitosFP, &ListaActividades, &WebLugar, &WebComunidad, &NombresLugar, &Lugares1,
                    &Lugares2, &Lugares3, &Lugares4, &TitulosGM, &TitulosBasica, &LineasCertificados, &FamiliasGS,
                    &FamiliasGM, &ListaFamilias, &Cuestiones, &Cualidades, &Intereses, &NombresItinerarios,
                    &LugaresBasica})
        f(*t);
    for (auto &t : ListaAux)
        f(t);
    for (auto *t : {&EnunciadosGM, &CuestionarioGM, &ListaAux75})
        f(*t);
    for (auto *t : {&AsignaturasGS, &AsignaturasGM, &AsignaturasBasica})
        f(*t);
    f(AsignaturasOtros);
    for (auto *t : {&CualidadesItinerario, &InteresesItinerario, &PreguntasArea})
        f(*t);
    f(UnivGrado);
    f(NotasCorte);
    f(DetallesCertificados);
    for (auto *t : {&ImpLineas, &ImpLineas2, &ImpLineas3})
        f(*t);
}

std::array<Compartida<QImage> *, 14> Imagenes()
{
    return {&BmpChica, &BmpParte, &BmpHeli, &BmpMapa, &BmpMapaCat, &BmpMapaMad, &BmpSuelo,
            &BmpMarcoIzq, &BmpMarcoDer, &BmpMarcoAr, &BmpImagen, &BmpAyuda, &BmpAnda, &BmpPuerta};
}

QString CarpetaDelEjecutable()
{
    // Without an application object, the program folder is taken to be the current directory.
    QString d = QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                             : QDir::currentPath();
    return d;
}

} // namespace

QString SubcarpetaDeIdioma(int idioma)
{
    // Languages 0 to 3 have subfolders. Any other byte gives an empty subfolder, and
    // IdiomaCorrecto then requires a "textos" file in the data folder itself.
    switch (idioma) {
    case 0: return QStringLiteral("cas/");
    case 1: return QStringLiteral("catVal/");
    case 2: return QStringLiteral("galego/");
    case 3: return QStringLiteral("euskera/");
    default: return QString();
    }
}

QColor ColorDesdeBGR(std::uint32_t bgr)
{
    // Colours are stored as 0x00BBGGRR. For example, 0x000000FF gives red 255, and 0x00800000
    // gives blue 128.
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

void PonerColoresTema()
{
    auto &c = ColoresTema;
    c.ColorFondo = ColorDesdeBGR(0x00CEEFFF);
    c.ColorResalte = ColorDesdeBGR(0x00C0ECFD);
    c.ColorResalte2 = c.ColorResalte;
    c.ColorResalte3 = c.ColorResalte;
    c.ColorAzulMarino = ColorDesdeBGR(0x00800000);
    c.ColorRojo = ColorDesdeBGR(0x000000FF);
    c.ColorGranate = ColorDesdeBGR(0x00000080);
    c.ColorGranate2 = ColorDesdeBGR(0x00000080);
    c.ColorVerde = ColorDesdeBGR(0x0050C85A);
    c.ColorVerdeOscuro = ColorDesdeBGR(0x00008000);
    c.ColorCoral = ColorDesdeBGR(0x005E5AE7);
    c.ColorAzul = ColorDesdeBGR(0x00FF0000);
    c.ColorBlanco = ColorDesdeBGR(0x00FFFFFF);
}

bool ExisteFichero(const QString &ruta)
{
    // The probe opens the file in the current mode: read and write, or read only once a probe failed.
    // Anything but a regular file fails the probe without being opened.
    if (!EsFicheroNormal(ruta)) {
        // FicherosSoloLectura is only ever set to true here; IniciarDatos clears it at each start.
        // Once it is true, GrabarDatosCentro refuses to write.
        FicherosSoloLectura = true;
        return false;
    }
    QFile f(ruta);
    const QIODevice::OpenMode modo = FicherosSoloLectura ? QIODevice::ReadOnly : QIODevice::ReadWrite;
    if (!f.open(modo | QIODevice::ExistingOnly)) {
        FicherosSoloLectura = true;
        return false;
    }
    f.close();
    return true;
}

void LeerDatosCentro(const QString &ruta)
{
    // On failure the previous settings are kept and only ErrorDatos marks the problem. Any nonzero
    // language byte sets IdiomaNoCas. For example, byte 2 selects "galego/" and byte 7 selects no
    // subfolder.
    ErrorDatos = false;
    centro::Registro r{};
    if (!centro::Leer(ruta, r)) {
        Avisos::Mensaje(QStringLiteral(
            "El programa no funcionará correctamente. Faltan ficheros. Vuelva a instalarlo."));
        ErrorDatos = true;
        return;
    }
    DatosCentro = r;
    Animacion = r[PosAnimacion];
    Centro = centro::NombreVisible(r);
    Idioma = r[PosIdioma];
    IdiomaNoCas = Idioma > 0;
    SubcarpetaIdioma = SubcarpetaDeIdioma(Idioma);
}

bool GrabarDatosCentro(const QString &ruta)
{
    // The in-memory record is updated first because it is the backup written whole when the file
    // cannot be re-read. In read-only mode no write is tried, and the failure message is still
    // shown.
    DatosCentro[PosIdioma] = static_cast<std::uint8_t>(Idioma);
    bool ok = !FicherosSoloLectura &&
              centro::CambiarByte(ruta, PosIdioma, static_cast<std::uint8_t>(Idioma), DatosCentro);
    if (!ok)
        Avisos::Mensaje(QStringLiteral("Lo siento. No puedo grabar."));
    return ok;
}

int CapacidadTexto(int n)
{
    // An out-of-range number gives 0, which AsignarTextos treats as an empty text.
    if (n < 0 || n >= 750)
        return 0;
    return CapacidadesTexto[n];
}

int CargarTextos(const QString &ruta, TablaLineas75 &tabla)
{
    const QByteArray *contenido = LeerOAvisar(ruta);
    if (!contenido)
        return 0;
    // Slot 0 holds the file's path, and the lines fill slots 1 onwards. Slots past the last line
    // read are emptied, so no text from an earlier load remains.
    tabla[0] = ruta;
    RecorrerLineas lineas(*contenido);
    std::string_view linea;
    std::string conv;
    int i = 0;
    while (i < TablaLineas75::ultimo && lineas.siguiente(linea)) {
        ++i;
        AnsiAUtf8(linea, conv);
        tabla[i] = QuitarBlancosDerecha(conv);
    }
    for (int j = i + 1; j <= TablaLineas75::ultimo; ++j)
        tabla[j].vaciar();
    // A file with more lines than the table holds returns one more than the last slot. For
    // example, a file with ultimo+5 lines returns ultimo+1, which TextosCorrecto rejects.
    if (i == TablaLineas75::ultimo && lineas.siguiente(linea))
        ++i;
    return i;
}

// A valid file has at least UltimoTexto lines and no more than the table holds.
bool TextosCorrecto(int lineas) { return lineas >= UltimoTexto && lineas <= TablaLineas75::ultimo; }

bool IdiomaCorrecto(const QString &carpetaDatos)
{
    return !SubcarpetaIdioma.isEmpty() || EsFicheroNormal(carpetaDatos + QStringLiteral("textos"));
}

void AsignarTextos()
{
    for (int n = PrimerTexto; n <= UltimoTexto; ++n) {
        int cap = CapacidadTexto(n);
        // A text number with no capacity is kept empty. Otherwise the line is shortened to the cut
        // CorteUtf8 gives for that capacity before it is converted from UTF-8.
        if (cap == 0) {
            Texto[n].clear();
            continue;
        }
        std::string_view v = (*TextosInterfaz)[n].vista();
        v = v.substr(0, CorteUtf8(v, static_cast<std::size_t>(cap)));
        Texto[n] = QString::fromUtf8(v.data(), static_cast<qsizetype>(v.size()));
    }
}

void PosicionesMapa()
{
    static const int X[19] = {102, 156, 82, 221, 204, 111, 128, 100, 188, 77, 58, 131, 114, 148, 143, 160, 130, 83, 136};
    static const int Y[19] = {141, 73, 41, 100, 162, 42, 108, 68, 64, 111, 49, 60, 89, 133, 52, 107, 47, 171, 174};
    // Community c, from 1 to 19, takes entry c-1 of each coordinate list.
    for (int c = 1; c <= 19; ++c) {
        EstrellaX[c] = X[c - 1];
        EstrellaY[c] = Y[c - 1];
    }
}

void PonerCodProvincia()
{
    static const char *const Codigos[64] = {
        "37", "38", "39", "3A", "3B", "3C", "3G", "3D", "3E", "3F", "16", "1I", "1J", "1K", "11", "2E",
        "36", "3J", "14", "21", "24", "2D", "26", "27", "12", "13", "17", "1A", "1D", "1E", "1F", "1G",
        "1H", "45", "4A", "46", "47", "48", "49", "2K", "2L", "15", "18", "19", "1B", "2J", "28", "2H",
        "29", "2A", "2B", "2C", "33", "2I", "42", "43", "41", "44", "22", "25", "23", "2G", "31", "32"};
    // Entry i-1 of the list becomes province code i, from 1 to 64.
    for (int i = 1; i <= 64; ++i)
        CodProvincia[i] = std::string_view(Codigos[i - 1]);
}

bool CargarImagen(const QString &ruta, QImage &imagen, bool formatoLienzo)
{
    // A path that is not a file fails before any read. The format is then judged from the content,
    // so files with no extension, such as "mapa", still load.
    if (!QFileInfo(ruta).isFile())
        return false;
    QImageReader lector(ruta);
    lector.setDecideFormatFromContent(true);
    QImage img = lector.read();
    if (img.isNull())
        return false;
    // In the canvases' format, so that every window that shows it shares these pixels.
    imagen = formatoLienzo ? std::move(img).convertToFormat(QImage::Format_ARGB32_Premultiplied) : std::move(img);
    return true;
}

void RegistrarLiberacion(void (*funcion)())
{
    Liberaciones().push_back(funcion);
}

void IniciarDatos(const QString &carpetaPrograma)
{
    // 1. The shared tables.
    ParaCadaTabla([](auto &t) { t.crear(); });

    // 2. Screen height and list widths.
    if (auto *p = QGuiApplication::primaryScreen())
        AltoPantalla = p->geometry().height();
    // These are reset at every start, so a second IniciarDatos begins from the same defaults.
    LimiteAltoPantalla = 700;
    AnchoLista = 60;
    AnchoListaFP = 60;
    AnchoListaLarga = 90;
    AnchoListaCorta = 55;
    ContAyuda = 0;

    // 3. Folders.
    QString carpeta = carpetaPrograma.isEmpty() ? CarpetaDelEjecutable() : carpetaPrograma;
    // The trailing slash lets file and folder names be appended directly.
    if (!carpeta.endsWith(QLatin1Char('/')))
        carpeta += QLatin1Char('/');
    CarpetaPrograma = carpeta;
    ErrorDatos = false;
    CarpetaDatos = CarpetaPrograma + QStringLiteral("rumbora18_19/");

    // 4-5. The settings record.
    FicherosSoloLectura = false;
    // The probe's result is ignored. It only sets FicherosSoloLectura before the record is read
    // and possibly written later.
    ExisteFichero(CarpetaDatos + QStringLiteral("opega92"));
    LeerDatosCentro(CarpetaDatos + QStringLiteral("opega92"));
    if (ErrorDatos)
        return;

    if (!ComprobarFichero(CarpetaDatos + QStringLiteral("opega92"), IdiomaCorrecto(CarpetaDatos)))
        return;

    // 6-7. Interface texts.
    TextosInterfaz.crear();
    const QString textos = CarpetaDatos + SubcarpetaIdioma + QStringLiteral("textos");
    const int lineasTextos = CargarTextos(textos, *TextosInterfaz);
    if (!ErrorDatos)
        ComprobarFichero(textos, TextosCorrecto(lineasTextos));
    if (ErrorDatos)
        return;
    AsignarTextos();

    // 8. Program-wide settings.
    CentrarVentanas = true;
    NombreFuente = QStringLiteral("Arial");
    PonerColoresTema();
    AnchoEtiquetaMapa = 115;
    ComunidadMapa = 1;
    for (int c = 1; c <= 19; ++c)
        EstrellaOn[c] = false;

    // 9. Pictures.
    for (auto *img : Imagenes())
        img->crear();
    struct Carga {
        Compartida<QImage> *img;
        const char *fichero;
        bool conMensaje;
        // The first three fields are initialised positionally in the list below; formatoLienzo
        // stays true unless given.
        bool formatoLienzo = true;  // shown on the windows' canvases; the page header's picture is only printed
    };
    const Carga cargas[] = {
        {&BmpChica, "chica.bmp", false, false}, {&BmpParte, "parte", false},     {&BmpHeli, "heli.bmp", false},
        {&BmpMapa, "mapa", true},               {&BmpMapaCat, "mapac", true},    {&BmpMapaMad, "mapam", true},
        {&BmpSuelo, "suelo", false},            {&BmpMarcoIzq, "marco", false},  {&BmpMarcoDer, "marco", false},
        {&BmpMarcoAr, "marcoar", false},
    };
    for (const auto &c : cargas) {
        // A file that an earlier picture was loaded from is shared, not decoded again.
        const Carga *antes =
            std::find_if(cargas, &c, [&](const Carga &a) { return std::strcmp(a.fichero, c.fichero) == 0; });
        if (antes != &c && !(*antes->img)->isNull()) {
            **c.img = **antes->img;
            continue;
        }
        if (!CargarImagen(CarpetaDatos + QString::fromLatin1(c.fichero), **c.img, c.formatoLienzo)) {
            // Only the maps warn. Every failure sets ErrorDatos, but loading continues, so the
            // remaining pictures are still read.
            if (c.conMensaje)
                Avisos::Mensaje(QStringLiteral("Faltan ficheros"));
            ErrorDatos = true;
        }
    }

    // 10. Star centres.
    PosicionesMapa();

    // 11. Map hit tables. A file with a value that is not a hit code is damaged: reported as missing.
    if (!CargarPuntos(CarpetaDatos + QStringLiteral("puntos3")) || !SepararPuntos()) {
        Avisos::Mensaje(QStringLiteral("Faltan ficheros"));
        ErrorDatos = true;
        return;
    }

    // 12. Reference texts.
    CargarTexto100(CarpetaDatos + SubcarpetaIdioma + QStringLiteral("informa_l"), TextosInforma, NumTextosInforma,
                   AnchoLista);
    CargarTexto100(CarpetaDatos + SubcarpetaIdioma + QStringLiteral("materias_l"), TextosMaterias,
                   NumTextosMaterias, AnchoLista);
}

void LiberarDatos()
{
    // The registered functions run in registration order, before any table or picture is freed.
    for (auto f : Liberaciones())
        f();
    TextosInterfaz.liberar();
    ParaCadaTabla([](auto &t) { t.liberar(); });
    for (auto *img : Imagenes())
        img->liberar();
}
