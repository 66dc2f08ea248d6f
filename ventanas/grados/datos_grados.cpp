#include "datos_grados.h"

#include "datos.h"
#include "datos_cuestionarios.h"
#include "enteros.h"
#include "fichero.h"
#include "lectores.h"
#include "texto.h"

#include <algorithm>
#include <string>
#include <vector>

static_assert(MaxProfesiones == MaxProfesionesTabla);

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
int NumLineasComunidades = 0;
int NumNombresLugar = 0;
int NumWebComunidad = 0;

bool ModoImpresion = false, ModoFPSuperior = false, CentrosListados = false, ImprimirDobles = false,
     GradoDesdeRejilla = false;
int GradoSel = 0;
TablaFija<int, 1, 3> TopPanelSel;
bool SeleccionFija = false;

namespace {

QString RutaIdioma(const char *nombre) { return CarpetaDatos + SubcarpetaIdioma + QString::fromLatin1(nombre); }
QString RutaCarpeta(const char *nombre) { return CarpetaDatos + QString::fromLatin1(nombre); }

// A file's text as read.
std::string_view Vista(const QByteArray &contenido)
{
    return std::string_view(contenido.constData(), static_cast<std::size_t>(contenido.size()));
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
    return NumGrados >= 1 && TextoLegible(Vista(contenido));
}

// "fp": family headings and titles, 1..200 lines (a title's code is its line and there are 200 title
// rows), plain text, beginning with a heading (every title belongs to the heading above it), none
// blank.
bool FpCorrecto(const QByteArray &contenido)
{
    return NumTitulosGS >= 1 && NumTitulosGS <= 200 && contenido.startsWith('-') &&
           TextoLegible(Vista(contenido)) && NingunaLineaEnBlanco(contenido);
}

// "asignafp": blocks of 26 lines, at least one, without a hole in a title's lists
// (AsignaturasSinHuecos); whether there is one block per title of "fp" is told once "datfpsphp" is
// read (CuentasDeAcuerdo).
int LineasAsignafp = 0;
bool AsignafpCorrecto(const QByteArray &contenido)
{
    LineasAsignafp = ContarLineas(contenido);
    return LineasAsignafp >= 26 && LineasAsignafp % 26 == 0 &&
           TextoLegible(Vista(contenido));
}

// "lugar": the universities, 1..255 lines (a university is a byte in "datcarnphp"), each with its
// community 1..19 in columns 1-2 and its name, plain text.
bool LugarCorrecto(const QByteArray &contenido)
{
    if (NumNombresLugar < 1 || NumNombresLugar > 255 ||
        !TextoLegible(Vista(contenido)))
        return false;
    for (int i = 1; i <= NumNombresLugar; ++i)
        if (ComunidadLugar[i] < 1 || ComunidadLugar[i] > 19 || EsBlanco((*NombresLugar)[i].vista()))
            return false;
    return true;
}

// The lines of a text held in memory, 1-based (entry 0 empty).
std::vector<std::string_view> Lineas(const QByteArray &contenido)
{
    std::vector<std::string_view> v{std::string_view()};
    RecorrerLineas lineas(contenido);
    std::string_view l;
    while (lineas.siguiente(l))
        v.push_back(l);
    return v;
}

// "reqfp": one requirement text a line, each named by number from "datfpsphp", none blank. The
// lines are shown cut to AnchoListaCorta; a line far longer is no text of this file.
bool ReqfpCorrecto(const QByteArray &contenido)
{
    return ListaSinHuecos(contenido, 1, TablaLineas::ultimo, 255);
}

// "comuint": one line per community, in the communities' order (line n is community n, so a lost or
// added line moves every address after it onto another community), each with its web text in
// columns 15..114.
bool ComuintCorrecto(const QByteArray &contenido)
{
    if (!LineasLegibles(contenido, 19, 19) || !LineasNoMasLargas(contenido, 114))
        return false;
    const std::vector<std::string_view> l = Lineas(contenido);
    for (std::size_t i = 1; i < l.size(); ++i)
        if (EsBlanco(Columnas(l[i], 15, 114)))
            return false;
    return true;
}

// "itinerar": the itineraries window reads up to line 52 (the advice texts from line 30) and keeps
// lines 30..59 (ConsejosItinerar, 30 entries): a line after the 59th is a line added or doubled.
// Lines 1..19 (the itinerary tree and the study areas, the advice test's itineraries among them),
// 21..27 (the result heading and the modalities), 30 and 32..52 (the results' headings and the
// advice, each printed) name something, so none is blank; line 20 (an unused area), 28, 29 and 31
// (separators) and those after 52 may be.
constexpr int LineasItinerar = 52;
constexpr int MaxLineasItinerar = 29 + MaxConsejos;
bool ItinerarCorrecto(const QByteArray &contenido)
{
    if (!LineasLegibles(contenido, LineasItinerar, MaxLineasItinerar))
        return false;
    const std::vector<std::string_view> l = Lineas(contenido);
    for (int i = 1; i <= LineasItinerar; ++i)
        if (i != 20 && i != 28 && i != 29 && i != 31 && EsBlanco(l[static_cast<std::size_t>(i)]))
            return false;
    return true;
}

// An activity code: four characters without a blank.
bool CodigoActividad(std::string_view c)
{
    return c.size() == 4 && c.find(' ') == std::string_view::npos && c.find('\t') == std::string_view::npos;
}

// "activida": 1..30 lines "CODE name": a four-character code, a blank, the name (up to column 65);
// no code twice.
bool ActividaCorrecto(const QByteArray &contenido)
{
    if (!LineasLegibles(contenido, 1, MaxActividades) || !LineasNoMasLargas(contenido, 65))
        return false;
    const std::vector<std::string_view> l = Lineas(contenido);
    for (std::size_t i = 1; i < l.size(); ++i) {
        const std::string_view codigo = Columnas(l[i], 1, 4);
        if (!CodigoActividad(codigo) || !EsBlanco(Columnas(l[i], 5, 5)) || EsBlanco(Columnas(l[i], 6, 65)))
            return false;
        for (std::size_t j = 1; j < i; ++j)
            if (Columnas(l[j], 1, 4) == codigo)
                return false;
    }
    return true;
}

// A phrase field of "profesio": blank (no phrase) or a number 0..120 (a line of "fracortas").
bool CampoFrase(std::string_view campo)
{
    long long v = 0;
    return EsBlanco(campo) || (LeerEntero(campo, v) && v >= 0 && v <= MaxFrasesCortasProfesion);
}

// "profesio": 1..250 lines, up to column 56: an activity code, a second one or four blanks, the
// profession's name (columns 11..50) and two phrase numbers; no profession twice (a line doubled).
// (That its codes are activities of "activida", its phrases lines of "fracortas" and every
// profession a study names one of its lines is checked by the professions window, which reads
// those files and tables too.)
bool ProfesioCorrecto(const QByteArray &contenido)
{
    if (!LineasLegibles(contenido, 1, MaxProfesiones) || !LineasNoMasLargas(contenido, 60) ||
        !SinLineasRepetidas(contenido))
        return false;
    const std::vector<std::string_view> l = Lineas(contenido);
    for (std::size_t i = 1; i < l.size(); ++i) {
        const std::string_view segundo = Columnas(l[i], 6, 9);
        if (!CodigoActividad(Columnas(l[i], 1, 4)) || !EsBlanco(Columnas(l[i], 5, 5)) ||
            !(EsBlanco(segundo) || CodigoActividad(segundo)) || EsBlanco(Columnas(l[i], 11, 50)) ||
            !CampoFrase(Columnas(l[i], 51, 53)) || !CampoFrase(Columnas(l[i], 54, 56)))
            return false;
    }
    return true;
}

// "familias": the 26 professional families (a code character and the name) on lines 1..26, and the
// two sets of nine family groups on lines 30..38 and 40..48: three two-digit family numbers 0..26
// and the group's name. Line 48 is the last: a line after it is a line added or doubled.
bool FamiliasCorrecto(const QByteArray &contenido)
{
    if (!LineasLegibles(contenido, 48, 48))
        return false;
    const std::vector<std::string_view> l = Lineas(contenido);
    for (int i = 1; i <= 26; ++i)
        if (EsBlanco(Columnas(l[static_cast<std::size_t>(i)], 1, 1)) || EsBlanco(Columnas(l[static_cast<std::size_t>(i)], 2, 80)))
            return false;
    for (int primera : {30, 40})
        for (int i = primera; i < primera + MaxGruposFamilias; ++i) {
            const std::string_view linea = l[static_cast<std::size_t>(i)];
            for (int k = 1; k <= 3; ++k) {
                long long v = 0;
                if (!LeerEntero(Columnas(linea, 2 * k - 1, 2 * k), v) || v < 0 || v > 26)
                    return false;
            }
            if (EsBlanco(Columnas(linea, 7, 80)))
                return false;
        }
    return true;
}

// "cuestiocua", "cuestioint": the advice test reads rows 1..12 (one per itinerary), each naming at
// least one item, and the file holds those 12 rows (a 13th is a line added or doubled); "cuestioeso":
// its 20 rows, of which 1..19 (the study and study-habit areas) each name at least one question.
// `lineas` is the file's line count, `filasFichero` the rows it holds.
bool CuestionarioCorrecto(const TablaCuestionario &t, int lineas, int filas, int filasFichero)
{
    if (lineas != filasFichero)
        return false;
    for (int i = 1; i <= filas; ++i)
        if (t[i][0] < 1)
            return false;
    return true;
}

// A place list "luN" (group N): 1..1100 legible lines of up to 60 characters, each beginning with
// the key of a province of its group (CodProvincia), and every province of the group with its
// centres: a list that lost its last lines loses whole provinces.
bool ListaLugaresCorrecta(const QByteArray &contenido, int grupo)
{
    if (!LineasLegibles(contenido, 1, TablaLineas::ultimo) || !LineasNoMasLargas(contenido, 60))
        return false;
    PonerCodProvincia();
    const char digito = static_cast<char>('0' + grupo);
    std::string claves;
    for (int p = 1; p <= 64; ++p) {
        const std::string_view c = CodProvincia[p].vista();
        if (c.size() == 2 && c[0] == digito)
            claves += c[1];
    }
    std::string vistas;
    const std::vector<std::string_view> l = Lineas(contenido);
    for (std::size_t i = 1; i < l.size(); ++i) {
        if (l[i].empty() || claves.find(l[i][0]) == std::string::npos)
            return false;
        if (vistas.find(l[i][0]) == std::string::npos)
            vistas += l[i][0];
    }
    return vistas.size() == claves.size();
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
    if (!LeerOAvisar(ruta, contenido))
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
    // Read into the shared buffer, where the file's rule finds it.
    QByteArray &contenido = BufferLectura();
    if (!LeerOAvisar(ruta, contenido))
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
    // Not read yet in this start (a start that ends in this step never reads it).
    LineasLugTitGS = -1;
    CargarMaterias(RutaIdioma("materiasp"), Materias, NumMaterias);
    CargarLista(RutaIdioma("carreran"), NombresGrados, NumGrados, AnchoLista);
    LimitarLineas(NumGrados, MaxGrados, RutaIdioma("carreran"));
    if (!FicheroAvisado(RutaIdioma("carreran")))
        ComprobarFichero(RutaIdioma("carreran"), CarreranCorrecto(BufferLectura()));
    CargarCarrerasNuevas(RutaIdioma("carrenue"), NumNombresLocales);
    CargarLista(RutaIdioma("carreranb"), NombresAgrupaciones, NumAgrupaciones, AnchoLista);
    CargarLista(RutaIdioma("otros"), OtrosEstudios, NumOtrosEstudios, AnchoListaCorta);
    CargarLista(RutaIdioma("itinerar"), NombresItinerarios, NumItinerarios, AnchoLista);
    if (!FicheroAvisado(RutaIdioma("itinerar")))
        ComprobarFichero(RutaIdioma("itinerar"), ItinerarCorrecto(BufferLectura()));
    CargarLista(RutaIdioma("fp"), TitulosGS, NumTitulosGS, AnchoListaFP);
    CargarCabeceras(RutaIdioma("fp"), FamiliasGS, NumFamiliasGS, AnchoListaFP, LineaFamiliaGS);
    if (!FicheroAvisado(RutaIdioma("fp")))
        ComprobarFichero(RutaIdioma("fp"), FpCorrecto(BufferLectura()));
    CargarLista(RutaIdioma("reqfp"), RequisitosFP, NumRequisitosFP, AnchoListaCorta);
    if (!FicheroAvisado(RutaIdioma("reqfp")))
        ComprobarFichero(RutaIdioma("reqfp"), ReqfpCorrecto(BufferLectura()));
    LineasAsignafp = -1;
    CargarAsignaturas(RutaIdioma("asignafp"), AsignaturasGS, NumTitulosGS);
    if (!FicheroAvisado(RutaIdioma("asignafp")))
        ComprobarFichero(RutaIdioma("asignafp"),
                         AsignafpCorrecto(BufferLectura()) &&
                             (FicheroAvisado(RutaIdioma("fp")) || AsignaturasSinHuecos(BufferLectura(), *TitulosGS, NumTitulosGS)));
    CargarAsignaturasOtras(RutaIdioma("asignaot"), NumOtrosEstudios);
    CargarListaSimple(RutaIdioma("activida"), ListaActividades, NumActividades, AnchoLista);
    if (!FicheroAvisado(RutaIdioma("activida")))
        ComprobarFichero(RutaIdioma("activida"), ActividaCorrecto(BufferLectura()));
    NumItinerarios = 12;
    CargarListaSimple(RutaIdioma("familias"), ListaFamilias, NumFamilias, AnchoLista);
    if (!FicheroAvisado(RutaIdioma("familias")))
        ComprobarFichero(RutaIdioma("familias"), FamiliasCorrecto(BufferLectura()));
    NumFamilias = 26;
    FormarGruposFamilias(30, GruposFamilias);
    SepararActividades();
    CargarProfesiones(RutaIdioma("profesio"), NumProfesiones);
    if (!FicheroAvisado(RutaIdioma("profesio")))
        ComprobarFichero(RutaIdioma("profesio"), ProfesioCorrecto(BufferLectura()));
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
    if (!FicheroAvisado(RutaCarpeta("comuint")))
        ComprobarFichero(RutaCarpeta("comuint"), ComuintCorrecto(BufferLectura()));
    static const char *const listasLugares[4] = {"lu1", "lu2", "lu3", "lu4"};
    for (int g = 1; g <= 4; ++g) {
        const QString ruta = RutaCarpeta(listasLugares[g - 1]);
        CargarLista(ruta, *Lugares[g], NumLugares[g], AnchoLista);
        if (!FicheroAvisado(ruta))
            ComprobarFichero(ruta, ListaLugaresCorrecta(BufferLectura(), g));
    }
    const struct {
        const char *nombre;
        TablaCuestionario &tabla;
        int filas, lineas;
    } cuestionarios[] = {{"cuestiocua", *CualidadesItinerario, 12, 12},
                         {"cuestioint", *InteresesItinerario, 12, 12},
                         {"cuestioeso", *PreguntasArea, 19, TablaCuestionario::ultimo}};
    for (const auto &c : cuestionarios) {
        const QString ruta = RutaCarpeta(c.nombre);
        CargarCuestionario(ruta, c.tabla);
        if (!FicheroAvisado(ruta))
            ComprobarFichero(ruta, CuestionarioCorrecto(c.tabla, LineasLeidas(), c.filas, c.lineas));
    }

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
    // Columns 5..17 of "datfpsphp" name lines of "reqfp" (0 for none): one past its end is named.
    if (!FicheroAvisado(RutaCarpeta("datfpsphp")) && !FicheroAvisado(RutaIdioma("reqfp"))) {
        std::vector<int> requisitos;
        for (int t = 1; t <= NumTitulosGS && t <= 200; ++t)
            for (int j = 5; j <= 17; ++j)
                if (DatosTitulosGS[t][j] != 0)
                    requisitos.push_back(DatosTitulosGS[t][j]);
        // "reqfp" short of lines is a per-language file found damaged: the start ends as for the others.
        idiomaCorrecto &= !ListaCortaParaItems(requisitos, NumRequisitosFP);
        AvisarItemsFueraDeLista(RutaCarpeta("datfpsphp"), requisitos, RutaIdioma("reqfp"), NumRequisitosFP);
    }
    LineasLugTitGS = CargarLugTit(RutaCarpeta("datluggsphp"), LugTitGS);
    if (!FicheroAvisado(RutaIdioma("fp")))
        ComprobarFichero(RutaCarpeta("datluggsphp"), CodigosDeTitulos(LugTitGS, *TitulosGS, NumTitulosGS));

    CargarDobles(RutaCarpeta("dobles"), NumGruposDobles);
    // A group of "dobles" per line of "lugar" (one per university).
    if (lugarCorrecto && !FicheroAvisado(RutaCarpeta("dobles")))
        ComprobarFichero(RutaCarpeta("dobles"), NumGruposDobles == NumNombresLugar);
    return idiomaCorrecto;
}


std::vector<int> CodigosDeLasTablas(const TablasLugTit &tablas)
{
    std::vector<int> codigos;
    for (int b = 1; b <= 4; ++b)
        for (int r = 1; r <= NumLugares[b] && r <= TablaLugTit::ultimo; ++r) {
            const FilaLugTit &fila = tablas[b][r];
            for (int j = 1; j <= fila[0] && j <= FilaLugTit::ultimo; ++j)
                codigos.push_back(fila[j]);
        }
    return codigos;
}

void ComprobarLugaresYTablas()
{
    static const char *const listas[4] = {"lu1", "lu2", "lu3", "lu4"};
    // The degrees window's data-folder step did not run (its start ended first), or its table could
    // not be read: nothing to pair with.
    if (LineasLugTitGS < 0)
        return;
    // A place list already reported: the tables have nothing sound to pair with.
    int suma = 0;
    for (int g = 1; g <= 4; ++g) {
        if (FicheroAvisado(RutaCarpeta(listas[g - 1])))
            return;
        suma += NumLugares[g];
    }
    const struct {
        const char *nombre;
        int lineas;
    } tablas[3] = {{"datluggsphp", LineasLugTitGS}, {"datluggmphp", LineasLugTitGM}, {"datlugbasphp", LineasLugTitBas}};
    bool leidas = true;
    for (const auto &t : tablas)
        leidas = leidas && t.lineas >= 0 && !FicheroAvisado(RutaCarpeta(t.nombre));
    if (leidas && tablas[0].lineas == tablas[1].lineas && tablas[1].lineas == tablas[2].lineas) {
        if (tablas[0].lineas != suma) {
            // The three tables agree: the place lists are off. Each list kept its own rule, and the
            // tables cannot tell which one: their lines carry no group or province (a line is a count
            // and title codes; CargarLugTit cuts the four blocks by the lists' own counts), so no
            // group's share of the tables is known apart from the lists. All four are named.
            for (const char *l : listas)
                AvisarFicheroDanado(RutaCarpeta(l));
        }
        return;
    }
    for (const auto &t : tablas)
        if (t.lineas >= 0 && t.lineas != suma)
            AvisarFicheroDanado(RutaCarpeta(t.nombre));
}
