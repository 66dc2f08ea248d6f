#include "datos_grados.h"

#include "datos.h"
#include "enteros.h"
#include "fichero.h"
#include "lectores.h"
#include "texto.h"

#include <algorithm>
#include <string>

int NumAgrupaciones = 0;
int NumNombresLocales = 0;
TablaFija<std::int32_t, 1, MaxGrados> RamaGrado;
TablaFija<Corta<60>, 1, 5> NombresRamas;
int NumGruposDobles = 0;

TablaFija<Corta<70>, 1, MaxMaterias> Materias;
int NumMaterias = 0;

TablaFija<Corta<50>, 1, MaxProfesiones> NombresProfesiones;
TablaFija<Corta<4>, 1, MaxProfesiones> CodigoProfesion1, CodigoProfesion2;
int NumProfesiones = 0;
TablaFija<std::int32_t, 1, MaxProfesiones> FraseProfesion1, FraseProfesion2;
TablaFija<Corta<4>, 1, MaxActividades> CodigosActividades;
int NumActividades = 0;

int NumFamilias = 0;
TablaFija<GrupoFamilias, 1, MaxGruposFamilias> GruposFamilias;
int NumGruposFamilias = 0;
int NumTitulosGS = 0;
int NumFamiliasGS = 0;
TablaCabeceras LineaFamiliaGS;
int UltimaFamiliaGS = 0;
int InicioTitulosBarraGS = 0;
int NumRequisitosFP = 0;

int NumOtrosEstudios = 0;
int NumItinerarios = 0;
int NumLineasComunidades = 0;
int NumNombresLugar = 0;
int NumWebComunidad = 0;

bool ModoGrados = false, ModoArtes = false, ModoPlasticas = false, ModoMusica = false, ModoDanza = false,
     ModoDramatico = false, ModoOtros = false, ModoMaster = false, ModoDobles = false, ModoImpresion = false,
     ModoFPSuperior = false, CentrosListados = false, ImprimirDobles = false, VistaGrados = false,
     GradoDesdeRejilla = false;
bool ListaRamasVisible = true;
int GradoSel = 0;
TablaFija<int, 1, 3> TopPanelSel;
bool SeleccionFija = false;

namespace {

QString RutaIdioma(const char *nombre) { return CarpetaDatos + SubcarpetaIdioma + QString::fromLatin1(nombre); }
QString RutaCarpeta(const char *nombre) { return CarpetaDatos + QString::fromLatin1(nombre); }

// Opens a file the way the list readers do: a missing file is reported and sets ErrorDatos.
bool Abrir(const QString &ruta, QByteArray &contenido)
{
    if (LeerFichero(ruta, contenido))
        return true;
    AvisarFaltaFichero(ruta);
    return false;
}

// A list with more lines than its table holds: the lines beyond are dropped and the file is
// reported once, like a damaged file.
void LimitarLineas(int &num, int maximo, const QString &ruta)
{
    if (num > maximo) {
        num = maximo;
        AvisarFaltaFichero(ruta);
    }
}

// ---- Structure rules of the degree files --------------------------------------------------------
// A file that breaks its rule is damaged and treated like a missing one (the one failure rule:
// datos/fichero.h). Each rule is checked right after its file is read.

// "carreran": one degree name a line, 1..350 of them, plain text. (More than 350 lines is reported
// by LimitarLineas.) `contenido` is the file as read.
bool CarreranCorrecto(const QByteArray &contenido)
{
    return NumGrados >= 1 && TextoLegible(std::string_view(contenido.constData(), contenido.size()));
}

// "fp": family headings and titles, 1..200 lines (a title's code is its line and there are 200 title
// rows), plain text, beginning with a heading (every title belongs to the heading above it).
bool FpCorrecto(const QByteArray &contenido)
{
    return NumTitulosGS >= 1 && NumTitulosGS <= 200 && contenido.startsWith('-') &&
           TextoLegible(std::string_view(contenido.constData(), contenido.size()));
}

// "asignafp": blocks of 26 lines, at least one; whether there is one block per title of "fp" is
// told once "datfpsphp" is read (CuentasDeAcuerdo).
int LineasAsignafp = 0;
bool AsignafpCorrecto(const QByteArray &contenido)
{
    LineasAsignafp = ContarLineas(contenido);
    return LineasAsignafp >= 26 && LineasAsignafp % 26 == 0 &&
           TextoLegible(std::string_view(contenido.constData(), contenido.size()));
}

// "lugar": the universities, 1..255 lines (a university is a byte in "datcarnphp"), each with its
// community 1..19 in columns 1-2 and its name, plain text.
bool LugarCorrecto(const QByteArray &contenido)
{
    if (NumNombresLugar < 1 || NumNombresLugar > 255 ||
        !TextoLegible(std::string_view(contenido.constData(), contenido.size())))
        return false;
    for (int i = 1; i <= NumNombresLugar; ++i)
        if (ComunidadLugar[i] < 1 || ComunidadLugar[i] > 19 || EsBlanco((*NombresLugar)[i].vista()))
            return false;
    return true;
}

std::string_view Recortar(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// A short-phrase number of "profesio": the integer of the columns after trimming; anything else is 0.
std::int32_t NumeroFrase(std::string_view columnas)
{
    long long v = 0;
    if (!LeerEntero(columnas, v) || v < 0 || v > 999)
        return 0;
    return static_cast<std::int32_t>(v);
}

} // namespace

std::string_view CodigoDeActividad(std::string_view linea) { return CaracteresDesde(linea, 1, 4); }

void CargarMaterias(const QString &ruta, TablaFija<Corta<70>, 1, MaxMaterias> &tabla, int &num)
{
    QByteArray contenido;
    if (!Abrir(ruta, contenido))
        return;
    RecorrerLineas lineas(contenido);
    std::string_view linea;
    int i = 0;
    bool exceso = false;
    while (lineas.siguiente(linea)) {
        if (i == MaxMaterias) {
            exceso = true;
            break;
        }
        tabla[++i] = AnsiAUtf8(linea);
    }
    num = i;
    if (exceso)
        AvisarFaltaFichero(ruta);
}

void CargarProfesiones(const QString &ruta, int &num)
{
    QByteArray contenido;
    if (!Abrir(ruta, contenido))
        return;
    RecorrerLineas lineas(contenido);
    std::string_view linea;
    int p = 0;
    bool exceso = false;
    std::string relleno;
    while (lineas.siguiente(linea)) {
        if (p == MaxProfesiones) {
            exceso = true;
            break;
        }
        ++p;
        relleno.assign(linea);
        relleno.append(22, ' ');
        NombresProfesiones[p] = AnsiAUtf8(Columnas(relleno, 11, 50));
        CodigoProfesion1[p] = AnsiAUtf8(Columnas(relleno, 1, 4));
        CodigoProfesion2[p] = AnsiAUtf8(Columnas(relleno, 6, 9));
        FraseProfesion1[p] = NumeroFrase(Columnas(relleno, 51, 53));
        FraseProfesion2[p] = NumeroFrase(Columnas(relleno, 54, 56));
    }
    num = p;
    if (exceso)
        AvisarFaltaFichero(ruta);
}

void FormarGruposFamilias(int primeraLinea, TablaFija<GrupoFamilias, 1, MaxGruposFamilias> &destino)
{
    bool defecto = false;
    for (int i = 1; i <= MaxGruposFamilias; ++i) {
        std::string_view linea = (*ListaFamilias)[primeraLinea + i - 1].vista();
        destino[i].nombre = Recortar(CaracteresDesde(linea, 7, AnchoLista));
        for (int k = 1; k <= 3; ++k) {
            long long v = 0;
            if (!LeerEntero(Columnas(linea, 2 * k - 1, 2 * k), v) || v < INT32_MIN || v > INT32_MAX) {
                // A group line without its three numbers: the missing family is none.
                defecto = true;
                v = 0;
            }
            destino[i].familias[k] = static_cast<std::int32_t>(v);
        }
    }
    NumGruposFamilias = 9;
    if (defecto)
        AvisarFaltaFichero(RutaIdioma("familias"));
}

void SepararActividades()
{
    LimitarLineas(NumActividades, MaxActividades, RutaIdioma("activida"));
    for (int a = 1; a <= NumActividades; ++a) {
        std::string linea = (*ListaActividades)[a].str();
        CodigosActividades[a] = CodigoDeActividad(linea);
        (*ListaActividades)[a] = CaracteresDesde(linea, 6, AnchoLista);
    }
}

void CargarListasIdioma()
{
    CargarMaterias(RutaIdioma("materiasp"), Materias, NumMaterias);
    CargarLista(RutaIdioma("carreran"), NombresGrados, NumGrados, AnchoLista);
    LimitarLineas(NumGrados, MaxGrados, RutaIdioma("carreran"));
    if (!FicheroAvisado(RutaIdioma("carreran")))
        ComprobarFichero(RutaIdioma("carreran"), CarreranCorrecto(BufferLectura()));
    CargarCarrerasNuevas(RutaIdioma("carrenue"), NumNombresLocales);
    CargarLista(RutaIdioma("carreranb"), NombresAgrupaciones, NumAgrupaciones, AnchoLista);
    CargarLista(RutaIdioma("otros"), OtrosEstudios, NumOtrosEstudios, AnchoListaCorta);
    CargarLista(RutaIdioma("itinerar"), NombresItinerarios, NumItinerarios, AnchoLista);
    CargarLista(RutaIdioma("fp"), TitulosGS, NumTitulosGS, AnchoListaFP);
    CargarCabeceras(RutaIdioma("fp"), FamiliasGS, NumFamiliasGS, AnchoListaFP, LineaFamiliaGS);
    if (!FicheroAvisado(RutaIdioma("fp")))
        ComprobarFichero(RutaIdioma("fp"), FpCorrecto(BufferLectura()));
    CargarLista(RutaIdioma("reqfp"), RequisitosFP, NumRequisitosFP, AnchoListaCorta);
    LineasAsignafp = -1;
    CargarAsignaturas(RutaIdioma("asignafp"), AsignaturasGS, NumTitulosGS);
    if (!FicheroAvisado(RutaIdioma("asignafp")))
        ComprobarFichero(RutaIdioma("asignafp"), AsignafpCorrecto(BufferLectura()));
    CargarAsignaturasOtras(RutaIdioma("asignaot"), NumOtrosEstudios);
    CargarListaSimple(RutaIdioma("activida"), ListaActividades, NumActividades, AnchoLista);
    NumItinerarios = 12;
    CargarListaSimple(RutaIdioma("familias"), ListaFamilias, NumFamilias, AnchoLista);
    NumFamilias = 26;
    FormarGruposFamilias(30, GruposFamilias);
    SepararActividades();
    CargarProfesiones(RutaIdioma("profesio"), NumProfesiones);
}

void CompletarListasIdioma()
{
    for (int f = 1; f <= NumFamiliasGS && f <= TablaLineas::ultimo; ++f) {
        if ((*FamiliasGS)[f].vista().substr(0, 1) == "|") {
            UltimaFamiliaGS = f - 1;
            break;
        }
    }
    for (int t = 1; t <= NumTitulosGS && t <= TablaLineas::ultimo; ++t) {
        if (CaracteresDesde((*TitulosGS)[t].vista(), 2, 1) == "|") {
            InicioTitulosBarraGS = t;
            break;
        }
    }
    (*NombresGrados)[0] = Texto[48];
    (*TitulosGS)[0] = Texto[294];
    (*RequisitosFP)[0] = Texto[277];
    ModoGrados = ModoArtes = ModoPlasticas = ModoMusica = ModoDanza = ModoDramatico = false;
}

bool CargarDatosCarpeta()
{
    bool idiomaCorrecto = true;
    CargarLista(RutaCarpeta("comunida"), Comunidades, NumLineasComunidades, AnchoListaCorta);
    CargarLugares(RutaCarpeta("lugar"), NumNombresLugar);
    bool lugarCorrecto = !FicheroAvisado(RutaCarpeta("lugar"));
    if (lugarCorrecto)
        lugarCorrecto = ComprobarFichero(RutaCarpeta("lugar"), LugarCorrecto(BufferLectura()));
    CargarComuInt(RutaCarpeta("comuint"), NumWebComunidad);
    static const char *const listasLugares[4] = {"lu1", "lu2", "lu3", "lu4"};
    for (int g = 1; g <= 4; ++g)
        CargarLista(RutaCarpeta(listasLugares[g - 1]), *Lugares[g], NumLugares[g], AnchoLista);
    CargarCuestionario(RutaCarpeta("cuestiocua"), CualidadesItinerario);
    CargarCuestionario(RutaCarpeta("cuestioint"), InteresesItinerario);
    CargarCuestionario(RutaCarpeta("cuestioeso"), PreguntasArea);

    CargarDatosCarreras(RutaCarpeta("datcarnphp"));
    const bool carnLeido = !FicheroAvisado(RutaCarpeta("datcarnphp"));
    const int lineasCarn = carnLeido ? LineasLeidas() : -1;
    // "lugar" holds every university that "datcarnphp" names.
    if (carnLeido && lugarCorrecto) {
        int mayor = 0;
        for (int d = 1; d <= NumGrados && d <= MaxGrados; ++d)
            for (int j = 1; j <= (*UnivGrado)[d][0] && j <= 100; ++j)
                mayor = std::max(mayor, static_cast<int>((*UnivGrado)[d][j]));
        lugarCorrecto = ComprobarFichero(RutaCarpeta("lugar"), mayor <= NumNombresLugar);
    }

    CargarDatosGrados(RutaCarpeta("datgradosphp"));
    // One line of "datgradosphp" and three of "datcarnphp" per degree of "carreran".
    if (!FicheroAvisado(RutaCarpeta("datgradosphp")) && carnLeido)
        idiomaCorrecto &= !CuentasDeAcuerdo(RutaIdioma("carreran"), NumGrados, RutaCarpeta("datgradosphp"),
                                            LineasLeidas(), RutaCarpeta("datcarnphp"),
                                            lineasCarn % 3 == 0 ? lineasCarn / 3 : -1);
    for (int d = 1; d <= NumGrados && d <= MaxGrados; ++d)
        RamaGrado[d] = DatosGrados[d][1];

    CargarDatosFPS(RutaCarpeta("datfpsphp"));
    // One block of "asignafp" and one line of "datfpsphp" per line of "fp".
    if (!FicheroAvisado(RutaCarpeta("datfpsphp")))
        idiomaCorrecto &= !CuentasDeAcuerdo(RutaIdioma("fp"), NumTitulosGS, RutaIdioma("asignafp"),
                                            LineasAsignafp % 26 == 0 ? LineasAsignafp / 26 : -1,
                                            RutaCarpeta("datfpsphp"), LineasLeidas());
    CargarLugTit(RutaCarpeta("datluggsphp"), LugTitGS);

    CargarDobles(RutaCarpeta("dobles"), NumGruposDobles);
    // A group of "dobles" per line of "lugar" (one per university).
    if (lugarCorrecto && !FicheroAvisado(RutaCarpeta("dobles")))
        ComprobarFichero(RutaCarpeta("dobles"), NumGruposDobles == NumNombresLugar);
    return idiomaCorrecto;
}
