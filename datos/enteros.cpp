/*
 * Loads the numeric ";" data files into program-wide tables, the fixed-column name lists (places,
 * web addresses, Madrid zones, double degrees) and the binary map points. Each ";" file is read
 * once into ContenidoLineas and split into LineasFichero views, which the loaders walk with
 * Campos, one integer field at a time; LineaConCuenta reads count-prefixed rows and LineasFijas
 * fixed-width rows. Faults are gathered in a Defectos object, so a damaged file is reported once
 * when its loader returns while every valid value is still kept. Some loads need earlier ones:
 * CargarLugTit reads NumLugares, CargarDobles looks codes up in DatosGrados, and SepararPuntos
 * splits what CargarPuntos read.
 */
#include "enteros.h"

#include "avisos.h"
#include "datos.h"
#include "fichero.h"
#include "texto.h"

#include <QFile>

#include <cstring>

#include <string>
#include <vector>

// Each entry views a line of ContenidoLineas and is only valid until the next ";" file is read,
// which clears the entries it had set.
TablaFija<std::string_view, 1, MaxLineasFichero> LineasFichero;
TablasLugTit LugTitGS, LugTitGM, LugTitBas;
TablaFija<TablaFija<std::int32_t, 1, 25>, 1, 200> DatosTitulosGS;
TablaFija<TablaFija<std::int32_t, 1, 7>, 1, 200> DatosTitulosGM;
TablaFija<TablaFija<std::int32_t, 1, 14>, 1, 350> DatosGrados;
TablaBytesGrado NombreEnUniv;
// Entry 0 of each row counts the distinct university names of that degree; entries 1..15 hold
// them, as CargarDatosCarreras fills them.
TablaFija<TablaFija<std::int32_t, 0, 15>, 1, 350> VariantesGrado;
TablaComarcas NombresComarcas;
TablaZonasMadrid ZonasMadrid;
TablaFija<std::int32_t, 1, 1100> ComunidadLugar;
GrupoDobles GruposDobles;
// The primero field of entry 0 of each group holds its member count; members take entries 1..50.
TablaFija<TablaFija<MiembroDoble, 0, 50>, 1, 200> MiembrosDobles;
TablaFija<TablaFija<std::int32_t, 1, AltoPuntos>, 1, AnchoMapa> PuntosMapa;
TablaFija<TablaFija<std::uint8_t, 1, AltoMapa>, 1, AnchoMapa> ZonaMapa;
TablaFija<TablaFija<std::uint8_t, 1, AltoMapaCat>, 1, AnchoMapa> ZonaMapaCat, ZonaMapaMad;
int NumGrados = 0;
// Row counts of the four place blocks; CargarLugTit reads its lines block after block in this
// order, and CodigosDeTitulos walks the same rows.
TablaFija<int, 1, 4> NumLugares;

namespace {

// The text of the last ";" file read; LineasFichero points into it.
QByteArray ContenidoLineas;
// Number of entries of LineasFichero that point into ContenidoLineas.
int LineasGuardadas = 0;

// Reads the ";" file into LineasFichero. False (after the usual report) when it cannot be opened.
bool LeerLineasONotificar(const QString &ruta, int &num)
{
    // Reading the next file may move the text: no entry may keep pointing into the old one.
    for (int i = 1; i <= LineasGuardadas; ++i)
        LineasFichero[i] = {};
    LineasGuardadas = 0;
    // On failure num is left as the caller had it and no entry of LineasFichero is set.
    if (!LeerFichero(ruta, ContenidoLineas)) {
        AvisarFaltaFichero(ruta);
        return false;
    }
    RecorrerLineas lineas(ContenidoLineas);
    std::string_view linea;
    int i = 0;
    // Lines past MaxLineasFichero are neither kept nor reported; num counts only the kept lines.
    while (i < MaxLineasFichero && lineas.siguiente(linea))
        LineasFichero[++i] = linea;
    LineasGuardadas = i;
    num = i;
    return true;
}

// A damaged file is reported once, like a missing one, and its bad values are skipped.
class Defectos {
public:
    explicit Defectos(const QString &ruta) : ruta_(ruta) {}
    void anotar() { hay_ = true; }
    // The report comes from the destructor, when the loader's scope ends after every readable
    // value was stored; any number of anotar calls gives one report.
    ~Defectos()
    {
        if (hay_)
            AvisarFicheroDanado(ruta_);
    }

private:
    QString ruta_;
    bool hay_ = false;
};

// Walks the ";" fields of a line in one pass: each field is a decimal integer, with an optional
// sign and spaces around it.
class Campos {
public:
    explicit Campos(std::string_view linea) : p_(linea.data()), fin_(linea.data() + linea.size()) {}
    // The next field as an integer: false when there is no further field or it is not a number
    // (the field is consumed either way).
    bool siguiente(long long &v)
    {
        if (agotado_)
            return false;
        long long acum = 0;
        int digitos = 0;
        bool negativo = false, signo = false, cerrado = false, malo = false;
        const char *p = p_;
        // Traces: " -12 ;7" gives -12, then 7; "1 2" is bad because a digit follows a closed
        // field; "--3", "1-" and "3x" are bad; an empty or all-blank field gives false.
        for (; p < fin_; ++p) {
            const char c = *p;
            const unsigned d = static_cast<unsigned>(c - '0');
            if (d <= 9) {
                // At most 18 digits keep acum below 10^18, so neither the sum nor its negation can
                // overflow a long long.
                if (cerrado || ++digitos > 18)
                    malo = true;
                // A bad field is only walked to its end: more digits would overflow the sum.
                if (!malo)
                    acum = acum * 10 + d;
            } else if (c == ';') {
                break;
            } else if (c == ' ' || c == '\t' || c == '\r') {
                if (digitos || signo)
                    cerrado = true;
            } else if ((c == '-' || c == '+') && !digitos && !signo && !cerrado) {
                signo = true;
                negativo = c == '-';
            } else {
                malo = true;
            }
        }
        // Stopping at ";" makes the next call start after it; reaching the end ends the walk, so
        // "5;" gives 5 and then false, and an empty line gives false at once.
        if (p < fin_)
            p_ = p + 1;
        else
            agotado_ = true;
        if (malo || !digitos)
            return false;
        v = negativo ? -acum : acum;
        return true;
    }

private:
    const char *p_;
    const char *fin_;
    bool agotado_ = false;
};

// Reads a count-prefixed line "k;v1;...;vk" into fila[0..k]. Values outside minimo..maximo or a count
// above the row's room are faults: the line keeps what is valid and the fault is noted.
template <class Fila>
void LineaConCuenta(std::string_view linea, Fila &fila, int maxK, long long minimo, long long maximo,
                    bool soloPositivos, Defectos &d)
{
    Campos campos(linea);
    long long k = 0;
    // A missing or negative count leaves the row as the caller cleared it.
    if (!campos.siguiente(k) || k < 0) {
        d.anotar();
        return;
    }
    if (k > maxK) {
        d.anotar();
        k = maxK;
    }
    // The count is stored even when some values fail: "3;4;x;6" gives fila[0] = 3, entries 1 and 3
    // set, entry 2 left as cleared and one fault noted.
    fila[0] = static_cast<typename Fila::Elemento>(k);
    for (int j = 1; j <= k; ++j) {
        long long v = 0;
        if (!campos.siguiente(v) || v > maximo || v < minimo) {
            d.anotar();
            continue;
        }
        // Non-positive values are dropped without a fault; with minimo INT32_MIN, "2;-1;5" keeps
        // only 5, in entry 2, and reports nothing.
        if (soloPositivos && v <= 0)
            continue;
        fila[j] = static_cast<typename Fila::Elemento>(v);
    }
}

// The values a column of a fixed-column table may hold.
struct RangoColumna {
    // The defaults accept any int32 value, as CargarDatosGrados uses.
    long long minimo = INT32_MIN, maximo = INT32_MAX;
};

template <class Tabla, class Rango>
void LineasFijas(const QString &ruta, Tabla &tabla, int campos, int anchoFila, Rango rango)
{
    int num = 0;
    if (!LeerLineasONotificar(ruta, num))
        return;
    Defectos d(ruta);
    // Lines past the table are a fault and are not read.
    if (num > Tabla::ultimo) {
        d.anotar();
        num = Tabla::ultimo;
    }
    // Only the rows read are zeroed, and only their first anchoFila columns; fields past `campos`
    // on a line are ignored without a fault.
    for (int i = 1; i <= num; ++i)
        for (int j = 1; j <= anchoFila; ++j)
            tabla[i][j] = 0;
    for (int i = 1; i <= num; ++i) {
        Campos c(LineasFichero[i]);
        for (int j = 1; j <= campos; ++j) {
            long long v = 0;
            const RangoColumna r = rango(j);
            // A bad or out-of-range field leaves its column 0 while the rest of the line is still
            // read.
            if (!c.siguiente(v) || v < r.minimo || v > r.maximo) {
                d.anotar();
                continue;
            }
            tabla[i][j] = static_cast<std::int32_t>(v);
        }
    }
}

std::string Convertido(std::string_view crudo)
{
    return AnsiAUtf8(crudo);
}

} // namespace

// The lines kept from the last ";" file read here, 0 after one that could not be read; callers
// compare it right after a load, as CargarTablasGM does after CargarDatosFPM.
int LineasLeidas() { return LineasGuardadas; }

void LeerLineas(const QString &ruta, int &num)
{
    LeerLineasONotificar(ruta, num);
}

int CargarLugTit(const QString &ruta, TablasLugTit &tablas)
{
    int num = 0;
    if (!LeerLineasONotificar(ruta, num))
        return -1;
    Defectos d(ruta);
    int linea = 0;
    for (int b = 1; b <= 4; ++b) {
        int filas = NumLugares[b];
        // Rows past the table take no lines, so the later blocks start earlier in the file than
        // NumLugares alone would place them.
        if (filas > TablaLugTit::ultimo) {
            d.anotar();
            filas = TablaLugTit::ultimo;
        }
        for (int r = 1; r <= filas; ++r) {
            ++linea;
            auto &fila = tablas[b][r];
            fila.limpiar();
            // A file with fewer lines than the places is told by the caller, who compares the
            // counts of the place lists and of the three tables (ContarFilasLugTit).
            if (linea > num)
                continue;
            // Title codes are lines of a title list, 1..200.
            LineaConCuenta(LineasFichero[linea], fila, 25, 1, TablaAsignaturas::ultimo, false, d);
        }
    }
    return num;
}

// Only 24 fields are read into rows 25 wide, so column 25 of each row read stays 0.
void CargarDatosFPS(const QString &ruta)
{
    // Columns 1-4 itineraries (0..20), 5-17 requirement lines, 18-23 professions, 24 the family.
    LineasFijas(ruta, DatosTitulosGS, 24, 25, [](int j) {
        if (j <= 4)
            return RangoColumna{0, 20};
        if (j <= 17)
            return RangoColumna{0, TablaLineas::ultimo};
        if (j <= 23)
            return RangoColumna{0, MaxProfesionesTabla};
        return RangoColumna{0, 26};
    });
}

void CargarDatosFPM(const QString &ruta)
{
    // Columns 1-3 professions, 4 the family, 5-7 activity items of the grado medio questionnaire.
    LineasFijas(ruta, DatosTitulosGM, 7, 7, [](int j) {
        if (j <= 3)
            return RangoColumna{0, MaxProfesionesTabla};
        if (j == 4)
            return RangoColumna{0, 26};
        return RangoColumna{0, MaxItemsCuestionarioGM};
    });
}

void CargarDatosGrados(const QString &ruta)
{
    // Every column accepts any int32 value; column 10 holds the code BuscarGrado looks for.
    LineasFijas(ruta, DatosGrados, 14, 14, [](int) { return RangoColumna{}; });
}

// Looks at entries 1..n only, with n capped at 15; n of 0 or less gives false.
bool EstaEnLista(int valor, const TablaFija<std::int32_t, 0, 15> &lista, int n)
{
    if (n > 15)
        n = 15;
    for (int i = 1; i <= n; ++i)
        if (lista[i] == valor)
            return true;
    return false;
}

void CargarDatosCarreras(const QString &ruta)
{
    int num = 0;
    if (!LeerLineasONotificar(ruta, num))
        return;
    Defectos d(ruta);
    // NumGrados must be set first: each of the three blocks takes that many lines.
    int grados = NumGrados;
    if (grados > TablaBytesGrado::ultimo) {
        d.anotar();
        grados = TablaBytesGrado::ultimo;
    }
    TablaBytesGrado *bloques[3] = {&*UnivGrado, &*NotasCorte, &NombreEnUniv};
    int linea = 0;
    for (auto *bloque : bloques) {
        for (int i = 1; i <= grados; ++i) {
            ++linea;
            auto &fila = (*bloque)[i];
            fila.limpiar();
            if (linea > num) {
                d.anotar();
                continue;
            }
            LineaConCuenta(LineasFichero[linea], fila, 100, 0, 255, false, d);
        }
    }
    for (int i = 1; i <= grados; ++i) {
        auto &v = VariantesGrado[i];
        v.limpiar();
        int n = 0;
        // The count comes from the UnivGrado row and indexes NombreEnUniv: names 4, 4, 0, 7 give
        // VariantesGrado 2; 4, 7, with zeros and repeats dropped and at most 15 kept.
        for (int j = 1; j <= (*UnivGrado)[i][0] && j <= 100; ++j) {
            int nombre = NombreEnUniv[i][j];
            if (nombre != 0 && !EstaEnLista(nombre, v, n) && n < 15)
                v[++n] = nombre;
        }
        v[0] = n;
    }
}

void CargarCuestionario(const QString &ruta, TablaCuestionario &tabla)
{
    int num = 0;
    if (!LeerLineasONotificar(ruta, num))
        return;
    Defectos d(ruta);
    if (num > TablaCuestionario::ultimo) {
        d.anotar();
        num = TablaCuestionario::ultimo;
    }
    for (int i = 1; i <= num; ++i) {
        tabla[i].limpiar();
        // Up to 50 values per line, none above 255; zero and negative values are skipped silently.
        LineaConCuenta(LineasFichero[i], tabla[i], 50, INT32_MIN, 255, true, d);
    }
}

// Every positive item of every row, counts capped at 50, repeats kept, in row order.
std::vector<int> ItemsCuestionario(const TablaCuestionario &tabla)
{
    std::vector<int> items;
    for (int i = TablaCuestionario::primero; i <= TablaCuestionario::ultimo; ++i) {
        const int k = std::min<int>(tabla[i][0], 50);
        for (int j = 1; j <= k; ++j)
            if (tabla[i][j] > 0)
                items.push_back(tabla[i][j]);
    }
    return items;
}

// Gives 0 when the table holds no positive entry.
int MayorItemCuestionario(const TablaCuestionario &tabla)
{
    int mayor = 0;
    for (int i = TablaCuestionario::primero; i <= TablaCuestionario::ultimo; ++i) {
        const int k = std::min<int>(tabla[i][0], 50);
        for (int j = 1; j <= k; ++j)
            mayor = std::max<int>(mayor, tabla[i][j]);
    }
    return mayor;
}

// The first 41 lines go to the slot numbered in their columns 3 to 4, later lines to slots 42 to
// 60 by position; num stays unset when the file is missing or a number cannot be read.
void CargarComarcas(const QString &ruta, int &num, int ancho)
{
    const QByteArray *contenido = LeerOAvisar(ruta);
    if (!contenido)
        return;
    RecorrerLineas lineas(*contenido);
    std::string_view linea;
    auto &t = NombresComarcas;
    bool fueraDeRango = false;
    // Lines 1..41 must all be there: a missing line reads as empty and is not a number.
    for (int l = 1; l <= 41; ++l) {
        if (!lineas.siguiente(linea))
            linea = {};
        long long numero = 0;
        if (!LeerEntero(Columnas(linea, 3, 4), numero)) {
            Avisos::Mensaje(QStringLiteral("mal ") + QString::number(l));
            return;
        }
        if (numero < 1 || numero > 60) {
            // A number that no slot has: the line is skipped and the file reported once.
            if (!fueraDeRango)
                Avisos::Mensaje(QStringLiteral("mal ") + QString::number(l));
            fueraDeRango = true;
            continue;
        }
        int n = static_cast<int>(numero);
        t.NumeroComarcaLinea[l] = n;
        t.nombres[n] = Convertido(Columnas(linea, 5, 4 + ancho));
        t.codigos[n] = Columnas(linea, 1, 2);
    }
    int l = 41;
    while (lineas.siguiente(linea)) {
        ++l;
        // A 61st line is reported and ends the read with num at 60.
        if (l > 60) {
            Avisos::Mensaje(QStringLiteral("mal ") + QString::number(l));
            l = 60;
            break;
        }
        t.nombres[l] = Convertido(Columnas(linea, 3, 12 + ancho));
        t.codigos[l] = Columnas(linea, 1, 2);
    }
    num = l;
    t.num = l;
}

// Lines fill slots 1..100 in order; each zone 1..28 lists up to three lines whose columns 3 to 4
// name it, in file order.
void CargarComarcasM(const QString &ruta, int &num, int ancho)
{
    const QByteArray *contenido = LeerOAvisar(ruta);
    if (!contenido)
        return;
    auto &t = ZonasMadrid;
    t.nombres[0].vaciar();
    RecorrerLineas lineas(*contenido);
    std::string_view linea;
    int l = 0;
    // The first line that the tables cannot hold (a line past 100, a fourth line of a zone):
    // it is skipped and the file is reported once, naming it.
    int sobrante = 0;
    while (lineas.siguiente(linea)) {
        if (l >= 100) {
            sobrante = l + 1;
            break;
        }
        ++l;
        long long zona = 0;
        if (!LeerEntero(Columnas(linea, 3, 4), zona)) {
            Avisos::Mensaje(QStringLiteral("mal ") + QString::number(l));
            return;
        }
        t.grupo[l] = static_cast<std::int32_t>(zona);
        t.nombres[l] = Convertido(Columnas(linea, 5, 4 + ancho));
        t.codigos[l] = Columnas(linea, 1, 2);
    }
    for (int z = 1; z <= 28; ++z) {
        t.miembros[z].limpiar();
        int m = 0;
        for (int k = 1; k <= l; ++k) {
            if (t.grupo[k] != z)
                continue;
            if (m >= 3) {
                if (sobrante == 0 || k < sobrante)
                    sobrante = k;
                break;
            }
            t.miembros[z][++m] = k;
        }
    }
    if (sobrante)
        Avisos::Mensaje(QStringLiteral("mal ") + QString::number(sobrante));
    num = l;
    t.num = l;
}

// One entry per line, up to 1100; a negative n leaves num and entry 0 as they were, otherwise
// entry 0 of NombresLugar keeps the file's path.
void CargarLugares(const QString &ruta, int &num)
{
    const int n = RecorrerFichero(ruta, 1100, [](int i, std::string_view linea) {
        long long c = 0;
        ComunidadLugar[i] = LeerEntero(Columnas(linea, 1, 2), c) ? static_cast<std::int32_t>(c) : 0;
        (*NombresLugar)[i] = Convertido(Columnas(linea, 3, 37));
        (*WebLugar)[i] = QuitarBlancosDerecha(Columnas(linea, 38, 137));
    });
    if (n < 0)
        return;
    (*NombresLugar)[0] = ruta;
    num = n;
}

// Only columns 15 to 114 are kept, with trailing blanks removed.
void CargarComuInt(const QString &ruta, int &num)
{
    const int n = RecorrerFichero(ruta, 1100, [](int i, std::string_view linea) {
        (*WebComunidad)[i] = QuitarBlancosDerecha(Columnas(linea, 15, 114));
    });
    if (n >= 0)
        num = n;
}

// The first row whose column 10 equals the code, or 0; rows past 350 are not searched.
int BuscarGrado(int codigo)
{
    int n = NumGrados > 350 ? 350 : NumGrados;
    for (int i = 1; i <= n; ++i)
        if (DatosGrados[i][10] == codigo)
            return i;
    return 0;
}

// A number 1 to 99 in columns 1 to 2 opens a group, any other number skips the line, and lines
// without one are members of the last group; BuscarGrado turns member codes into degree rows, so
// DatosGrados and NumGrados must be loaded first.
void CargarDobles(const QString &ruta, int &num)
{
    const QByteArray *contenido = LeerOAvisar(ruta);
    if (!contenido)
        return;
    GruposDobles.nombres[0] = ruta;
    RecorrerLineas lineas(*contenido);
    std::string_view linea;
    int g = 0, m = 0;
    bool fueraDeGrupo = false;
    auto error = [] { Avisos::Mensaje(QStringLiteral("ERROR en fichero de dobles")); };
    while (lineas.siguiente(linea)) {
        long long v = 0;
        if (LeerEntero(Columnas(linea, 1, 2), v)) {
            if (v > 0 && v < 100) {
                // Setting g to 201 makes the following member lines fail the range test below
                // instead of joining group 200.
                if (g >= 200) {
                    fueraDeGrupo = true;
                    g = 201; // later members have no group
                    continue;
                }
                ++g;
                GruposDobles.codigos[g] = static_cast<std::int32_t>(v);
                GruposDobles.nombres[g] = Convertido(Columnas(linea, 3, 37));
                m = 0;
                MiembrosDobles[g][0] = MiembroDoble{};
            }
            continue;
        }
        // A member before any group, in a group past 200, or a 51st member is skipped; one message
        // follows the loop.
        if (g < 1 || g > 200 || m >= 50) {
            fueraDeGrupo = true;
            continue;
        }
        ++m;
        auto &miembro = MiembrosDobles[g][m];
        miembro.libre = 0;
        long long a = 0, b = 0;
        // A code matching no degree gives 0 silently; only an unreadable code gives the message,
        // once per field.
        if (LeerEntero(Columnas(linea, 5, 7), a))
            miembro.primero = BuscarGrado(static_cast<int>(a));
        else
            error();
        if (LeerEntero(Columnas(linea, 8, 10), b))
            miembro.segundo = BuscarGrado(static_cast<int>(b));
        else
            error();
        std::string_view texto = Columnas(linea, 11, 14);
        miembro.texto = EsBlanco(texto) ? std::string(" -  ") : Convertido(texto);
        // The count in entry 0 is updated after each member, so it always matches the members
        // stored.
        MiembrosDobles[g][0].primero = m;
    }
    if (fueraDeGrupo)
        error();
    if (g > 200)
        g = 200;
    num = g;
}

bool CargarPuntos(const QString &ruta)
{
    QByteArray &b = BufferLectura();
    // A file shorter than BytesPuntos fails and extra bytes are ignored. Values are stored column
    // by column: column x starts at byte (x - 1) * AltoPuntos * 4, and its row k lies (k - 1) * 4
    // bytes further.
    if (!LeerFichero(ruta, b) || b.size() < BytesPuntos)
        return false;
    const unsigned char *p = reinterpret_cast<const unsigned char *>(b.constData());
    for (int x = 1; x <= AnchoMapa; ++x) {
        auto &col = PuntosMapa[x];
        const unsigned char *o = p + static_cast<std::size_t>(x - 1) * AltoPuntos * 4;
        for (int k = 1; k <= AltoPuntos; ++k, o += 4) {
            // little-endian signed 32-bit values
            const std::uint32_t v = static_cast<std::uint32_t>(o[0]) | (static_cast<std::uint32_t>(o[1]) << 8) |
                                    (static_cast<std::uint32_t>(o[2]) << 16) | (static_cast<std::uint32_t>(o[3]) << 24);
            col[k] = static_cast<std::int32_t>(v);
        }
    }
    return true;
}

bool SepararPuntos()
{
    // A value outside 0..255 cannot be a region: it reads as nothing, and the file is damaged.
    bool correcto = true;
    auto byte = [&correcto](std::int32_t v) -> std::uint8_t {
        if (v >= 0 && v <= 255)
            return static_cast<std::uint8_t>(v);
        correcto = false;
        return 0;
    };
    // Needs PuntosMapa from CargarPuntos: rows 1..AltoMapa of each column go to ZonaMapa, rows 197
    // onward to ZonaMapaCat and rows 417 onward to ZonaMapaMad, AltoMapaCat rows each.
    for (int x = 1; x <= AnchoMapa; ++x) {
        const auto &col = PuntosMapa[x];
        auto &espana = ZonaMapa[x];
        auto &cat = ZonaMapaCat[x];
        auto &mad = ZonaMapaMad[x];
        for (int y = 1; y <= AltoMapa; ++y)
            espana[y] = byte(col[y]);
        for (int y = 1; y <= AltoMapaCat; ++y) {
            cat[y] = byte(col[196 + y]);
            mad[y] = byte(col[416 + y]);
        }
    }
    return correcto;
}

// -1 until CargarLugTit returns a count; it also returns -1 for a file it cannot read.
int LineasLugTitGS = -1, LineasLugTitGM = -1, LineasLugTitBas = -1;
int NumItinerarios = 0;

// True when each title code of the four blocks' rows is in 1..numTitulos, within the list, and its
// title line does not open with "-"; the first failing code ends the check, and empty rows pass.
bool CodigosDeTitulos(const TablasLugTit &tablas, const TablaLineas &titulos, int numTitulos)
{
    for (int b = 1; b <= 4; ++b)
        for (int r = 1; r <= NumLugares[b] && r <= TablaLugTit::ultimo; ++r) {
            const FilaLugTit &fila = tablas[b][r];
            for (int j = 1; j <= fila[0] && j <= FilaLugTit::ultimo; ++j) {
                const int t = fila[j];
                if (t < 1 || t > numTitulos || t > TablaLineas::ultimo || titulos[t].vista().substr(0, 1) == "-")
                    return false;
            }
        }
    return true;
}
