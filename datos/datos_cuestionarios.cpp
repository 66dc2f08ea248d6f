#include "datos_cuestionarios.h"

#include "datos.h"
#include "enteros.h"
#include "fichero.h"
#include "lectores.h"

#include <algorithm>
#include <vector>

static_assert(MaxItemsGM == MaxItemsCuestionarioGM);

int NumCuestiones = 0;

int NumCuestionarioGM = 0;
int NumTitulosGM = 0;
int NumFamiliasGM = 0;
TablaCabeceras LineaFamiliaGM;
int UltimaFamiliaGM = 0;
int InicioTitulosBarraGM = 0;
int InicioTitulosExclamGM = 0;
bool ModoCuesGM = false;
TablaFija<std::int32_t, 1, MaxItemsGM> CodigoGM1, CodigoGM2;

TablaFija<Corta<35>, 1, 8> LineasAyuda;
int ContLineaAyuda = 0;

TablaFija<Corta<35>, 1, 7> TextosModalidad;
TablaFija<Corta<80>, 1, MaxConsejos> ConsejosItinerar;

int NumPreguntasMostradas = 0;
int PreguntasBloque = PreguntasBloqueCorto;
bool ModoCorto = false;
bool PuedeContinuar = false;
bool CuadriculaCreada = false;
bool CuestionarioCerrado = false;
bool ResultadosVisibles = false;
bool CuestionarioIniciado = false;
bool Repesca = false;
TablaFija<std::int32_t, 1, MaxPreguntas> Respuestas, TipoPregunta, PesoPregunta;
TablaFija<bool, 1, MaxPreguntas> RespuestaElegida;
TablaFija<Corta<12>, 1, 5> EtiquetasRespuesta;
TablaFija<Corta<5>, 1, 5> EstrellasRespuesta;
TablaLineas TextosPregunta, LineasResultado, LineasDetalle;
int NumLineasDetalle = 0;
TablaFija<std::int32_t, 1, 30> OrdenAreas;
int ModalidadArea1 = 0, ModalidadArea2 = 0;

int ValorDigito(char c) { return c >= '0' && c <= '9' ? c - '0' : 0; }

void CambiarRespuesta(int q, int t)
{
    int tope = 0;
    switch (t) {
    case 2: tope = 2; break;
    case 3:
    case 4: tope = 4; break;
    case 5: tope = 5; break;
    default: return;
    }
    Respuestas[q] = Respuestas[q] >= tope ? 1 : Respuestas[q] + 1;
    RespuestaElegida[q] = true;
}

bool PreguntaContestada(int q)
{
    return q >= 1 && q <= MaxPreguntas && (RespuestaElegida[q] || Respuestas[q] != 1);
}

QStringList NotaAreaUniversitaria(const QString &cabecera)
{
    QStringList l{QString(), Texto[387], Texto[388], Texto[389], QString()};
    if (!cabecera.isEmpty())
        l << cabecera;
    l << Texto[386];
    return l;
}

void PonerEtiquetasRespuesta(int t)
{
    int primero = 0, n = 0;
    const char *const *estrellas = nullptr;
    static const char *const dos[] = {"", "***"};
    static const char *const cuatro[] = {"", "*", "**", "***"};
    static const char *const cinco[] = {"", "*", "*", "**", "***"};
    switch (t) {
    case 2: primero = 140; n = 2; estrellas = dos; break;
    case 3: primero = 136; n = 4; estrellas = cuatro; break;
    case 4: primero = 132; n = 4; estrellas = cuatro; break;
    case 5:
    case 6: primero = 127; n = 5; estrellas = cinco; break;
    default: return;
    }
    for (int a = 1; a <= n; ++a) {
        EtiquetasRespuesta[a] = Texto[primero + a - 1];
        EstrellasRespuesta[a] = std::string_view(estrellas[a - 1]);
    }
}

namespace {

QString RutaIdioma(const char *nombre) { return CarpetaDatos + SubcarpetaIdioma + QString::fromLatin1(nombre); }
QString RutaCarpeta(const char *nombre) { return CarpetaDatos + QString::fromLatin1(nombre); }

// Blocks of "asignagm" as last read (-1: not a whole number of blocks).
int BloquesAsignagm = 0;

// The grado medio questionnaire: the statements move to EnunciadosGM, the activity items up to
// entry 1, and each item's two leading digits become its codes. `lineas` is what the file held.
void SepararCuestionarioGM(int lineas)
{
    for (int i = 1; i <= 11; ++i)
        (*EnunciadosGM)[i] = (*CuestionarioGM)[i];
    const int items = std::max(0, lineas - 11);
    for (int i = 1; i <= items; ++i)
        (*CuestionarioGM)[i] = (*CuestionarioGM)[i + 11];
    // Items beyond the codes' capacity are not kept.
    NumCuestionarioGM = std::min(items, MaxItemsGM);
    for (int i = NumCuestionarioGM + 1; i <= std::max(lineas, items); ++i)
        (*CuestionarioGM)[i].vaciar();
    for (int i = 1; i <= MaxItemsGM; ++i) {
        const std::string_view item = i <= NumCuestionarioGM ? (*CuestionarioGM)[i].vista() : std::string_view();
        CodigoGM1[i] = item.size() >= 1 ? ValorDigito(item[0]) : 0;
        CodigoGM2[i] = item.size() >= 2 ? ValorDigito(item[1]) : 0;
    }
}

// Lines 21..27 and 30.. of "itinerar" (`lineas` lines were read).
void SepararItinerar(int lineas)
{
    for (int k = 1; k <= 7; ++k)
        TextosModalidad[k] = (*NombresItinerarios)[20 + k].vista();
    for (int k = 1; k <= MaxConsejos; ++k) {
        if (29 + k <= lineas)
            ConsejosItinerar[k] = (*NombresItinerarios)[29 + k].vista();
        else
            ConsejosItinerar[k].vaciar();
    }
}

// The block marks of the grado medio title list.
void MarcasFP2()
{
    UltimaFamiliaGM = InicioTitulosBarraGM = InicioTitulosExclamGM = 0;
    for (int f = 1; f <= NumFamiliasGM && f <= TablaLineas::ultimo; ++f) {
        if ((*FamiliasGM)[f].vista().substr(0, 1) == "|") {
            UltimaFamiliaGM = f - 1;
            break;
        }
    }
    auto inicio = [](char marca) {
        for (int t = 1; t <= NumTitulosGM && t <= TablaLineas::ultimo; ++t) {
            const std::string_view titulo = (*TitulosGM)[t].vista();
            if (titulo.size() >= 2 && titulo[1] == marca)
                return t;
        }
        return 0;
    };
    InicioTitulosBarraGM = inicio('|');
    InicioTitulosExclamGM = inicio('!');
    LineaFamiliaGM[NumFamiliasGM + 1] = NumTitulosGM + 1;
}

} // namespace

void CargarListasCuestionarios()
{
    // Each rule is checked on a file that was read (see datos/fichero.h).
    auto regla = [](const QString &ruta, bool correcto) {
        if (!FicheroAvisado(ruta))
            ComprobarFichero(ruta, correcto);
    };
    // "cuestion": the questions, legible, none blank (a blank question would be a row without a
    // question) nor twice (a line doubled), every question an area of "cuestioeso" names among them
    // (when one is past the list, the file that is off is named: AvisarItemsFueraDeLista).
    CargarLista(RutaIdioma("cuestion"), Cuestiones, NumCuestiones, 50);
    regla(RutaIdioma("cuestion"), ListaDistinta(BufferLectura(), 1, MaxPreguntas));
    if (!FicheroAvisado(RutaIdioma("cuestion")) && !FicheroAvisado(RutaCarpeta("cuestioeso")))
        AvisarItemsFueraDeLista(RutaCarpeta("cuestioeso"), ItemsCuestionario(*PreguntasArea), RutaIdioma("cuestion"),
                                NumCuestiones);
    NumCuestiones = std::min(NumCuestiones, MaxPreguntas);

    // "cuesgm": the 11 statements and at least one activity item, none blank nor twice.
    int lineasGM = 0;
    CargarLista75(RutaIdioma("cuesgm"), CuestionarioGM, lineasGM, 75);
    regla(RutaIdioma("cuesgm"), ListaDistinta(BufferLectura(), 12, TablaLineas75::ultimo));
    SepararCuestionarioGM(lineasGM);

    int lineasItinerar = 0;
    CargarLista(RutaIdioma("itinerar"), NombresItinerarios, lineasItinerar, 54);
    NumItinerarios = 12;
    SepararItinerar(lineasItinerar);

    // "fp2": a heading first, 1..200 lines (a subjects block a title), none blank (a title's code is
    // its line).
    CargarLista(RutaIdioma("fp2"), TitulosGM, NumTitulosGM, AnchoListaFP);
    CargarCabeceras(RutaIdioma("fp2"), FamiliasGM, NumFamiliasGM, AnchoListaFP, LineaFamiliaGM);
    regla(RutaIdioma("fp2"), ListaConCabeceras(BufferLectura(), TablaAsignaturas::ultimo) &&
                                 NingunaLineaEnBlanco(BufferLectura()));
    // "asignagm": blocks of 26 lines without a hole in a title's lists; whether there is one a
    // title is told with "datfpmphp".
    CargarAsignaturas(RutaIdioma("asignagm"), AsignaturasGM, NumTitulosGM);
    const int lineas = ContarLineas(BufferLectura());
    regla(RutaIdioma("asignagm"), LineasLegibles(BufferLectura(), 26, 26 * TablaAsignaturas::ultimo) &&
                                      (FicheroAvisado(RutaIdioma("fp2")) ||
                                       AsignaturasSinHuecos(BufferLectura(), *TitulosGM, NumTitulosGM)));
    BloquesAsignagm = lineas % 26 == 0 ? lineas / 26 : -1;
    MarcasFP2();
}

void CargarTablasGM()
{
    const QString fp2 = RutaIdioma("fp2"), datfpm = RutaCarpeta("datfpmphp"), cuesgm = RutaIdioma("cuesgm");
    LineasLugTitGM = CargarLugTit(RutaCarpeta("datluggmphp"), LugTitGM);
    CargarDatosFPM(datfpm);
    // The titles of "fp2", the blocks of "asignagm" and the lines of "datfpmphp" are one count.
    if (!ErrorDatos)
        CuentasDeAcuerdo(fp2, NumTitulosGM, RutaIdioma("asignagm"), BloquesAsignagm, datfpm, LineasLeidas());
    // Every title code of the place x title table is a title of "fp2".
    if (!FicheroAvisado(fp2))
        ComprobarFichero(RutaCarpeta("datluggmphp"), CodigosDeTitulos(LugTitGM, *TitulosGM, NumTitulosGM));
    // Columns 5..7 of "datfpmphp" are activity items of "cuesgm".
    if (!FicheroAvisado(datfpm) && !FicheroAvisado(cuesgm) && !FicheroAvisado(fp2)) {
        std::vector<int> items;
        for (int t = 1; t <= NumTitulosGM && t <= 200; ++t)
            for (int c = 5; c <= 7; ++c)
                if (DatosTitulosGM[t][c] > 0)
                    items.push_back(DatosTitulosGM[t][c]);
        AvisarItemsFueraDeLista(datfpm, items, cuesgm, NumCuestionarioGM);
    }
}
