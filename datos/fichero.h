#pragma once
// Reading the data files: a whole file at once, then its lines.
#include <QByteArray>
#include <QString>

#include <string_view>
#include <vector>

// Reads the whole file. False when it cannot be opened (missing, no permission) or is not a regular
// file (a folder, a FIFO...): see fichero_normal.h.
bool LeerFichero(const QString &ruta, QByteArray &contenido);
// A buffer for readers that do not keep the file's text after they return.
QByteArray &BufferLectura();
// Reads a data file into that buffer; when it cannot be read, gives the usual report (the message
// and ErrorDatos) and returns null. A text file saved as UTF-8 (Utf8ConAcentos) where a Latin-1 one
// belongs is damaged: reported the same way, and null; so is a Latin-1 text with one or more lines
// saved as UTF-8 (PrimeraLineaUtf8), whose message also names the first such line.
const QByteArray *LeerOAvisar(const QString &ruta);
// The same into a buffer of the caller's own: false where the other gives null.
bool LeerOAvisar(const QString &ruta, QByteArray &contenido);
// True when the text is well-formed UTF-8 holding at least one non-ASCII character. A Latin-1 text
// with accented letters practically never is (a letter such as "ñ" followed by an ASCII character is
// not UTF-8): such a file was saved in the wrong encoding and would read as mojibake.
bool Utf8ConAcentos(std::string_view texto);
// In a legible text (TextoLegible) that is not UTF-8 as a whole, the number of the first line that is
// (Utf8ConAcentos): a line pasted or re-saved as UTF-8 into a Latin-1 file, which would read as
// mojibake. 0 when there is none, or when the text is not legible (random bytes may hold a short
// run that happens to be UTF-8: such a file is not a text with one odd line).
int PrimeraLineaUtf8(std::string_view texto);

// Walks the lines of a text held in memory. Lines end with LF or CR LF; a last line without its
// end counts; the end of the text after a final line end does not start another line.
class RecorrerLineas {
public:
    explicit RecorrerLineas(const QByteArray &texto) : t_(texto.constData(), static_cast<std::size_t>(texto.size())) {}
    explicit RecorrerLineas(std::string_view texto) : t_(texto) {}
    bool siguiente(std::string_view &linea)
    {
        if (p_ >= t_.size())
            return false;
        std::size_t f = t_.find('\n', p_);
        std::size_t fin = (f == std::string_view::npos) ? t_.size() : f;
        std::size_t n = fin;
        if (n > p_ && t_[n - 1] == '\r')
            --n;
        linea = t_.substr(p_, n - p_);
        p_ = (f == std::string_view::npos) ? t_.size() : f + 1;
        return true;
    }

private:
    std::string_view t_;
    std::size_t p_ = 0;
};

// Reads a data file as LeerOAvisar does and gives its lines 1, 2, ... up to `maximo` to
// fila(i, linea). The number of lines given, or -1 when the file could not be read.
template <class Fila>
int RecorrerFichero(const QString &ruta, int maximo, Fila fila)
{
    const QByteArray *contenido = LeerOAvisar(ruta);
    if (!contenido)
        return -1;
    RecorrerLineas lineas(*contenido);
    std::string_view linea;
    int i = 0;
    while (i < maximo && lineas.siguiente(linea))
        fila(++i, linea);
    return i;
}

// The usual report of a data file that cannot be read: the message box and ErrorDatos.
void AvisarFaltaFichero(const QString &ruta);

// ---- Damaged files: the one failure rule ----------------------------------------------------
// A data file that can be read but breaks the structure its loader relies on (a fixed line count,
// blocks of a fixed size, one line per entry of another file, headings where a list needs them...)
// is damaged, and a damaged file is treated like a missing one: it is reported once with the usual
// message naming it ("Faltan ficheros (" + path + "). Vuelva a instalar el programa"), ErrorDatos is
// set, and what follows is what a missing file of that loader does (read at start-up or by the
// degrees window's per-language step: the program ends; read by the data-folder step of a window's
// creation: the main window asks the exit question when it is first shown).
//
// Each loader keeps the structure rule of each of its files in one place, next to where it reads the
// file: a small function that says whether what was read keeps the structure, called right after the
// read through ComprobarFichero. For example (ventanas/grados/datos_grados.cpp):
//
//     // "fp": a heading first (every title belongs to the heading above it), at most 200 lines.
//     bool FpCorrecto(...) { ... }
//     ...
//     CargarLista(ruta, TitulosGS, NumTitulosGS, AnchoListaFP);
//     ComprobarFichero(ruta, FpCorrecto(...));
//
// The FP, certificate and questionnaire windows add theirs the same way while they are made
// (ventanas/fp/fipro.cpp, form8.cpp, certifica.cpp, estadisticas.cpp; ventanas/cuestionarios/
// datos_cuestionarios.cpp, formcon.cpp, profe.cpp). A rule is checked only on a
// file that was read: a missing file has already been reported by its reader, and a file is never
// named twice in a row (a reader that found a bad line and the loader's rule give one message).
void AvisarFicheroDanado(const QString &ruta);
// Reports the file as damaged unless `correcto`; gives `correcto` back.
bool ComprobarFichero(const QString &ruta, bool correcto);
// True when this file has been reported (missing or damaged) and ErrorDatos is still set: a rule
// that depends on that file's content has nothing sound to check. A file is named once while
// ErrorDatos stays set (in practice, once a start), however many readers meet it.
bool FicheroAvisado(const QString &ruta);
// True when the text holds no control character but tab, CR and LF: a Latin-1 text file, not a
// binary one.
bool TextoLegible(std::string_view texto);
// The text of that message.
QString TextoFaltanFicheros(const QString &ruta);
// The message for a file with line `linea` saved as UTF-8: the same message, then the line.
QString TextoLineaUtf8(const QString &ruta, int linea);
// The number of lines of a text held in memory (as RecorrerLineas counts them).
int ContarLineas(const QByteArray &contenido);
// The rule most list files share: a legible text (TextoLegible) of `minimo` .. `maximo` lines.
bool LineasLegibles(const QByteArray &contenido, int minimo, int maximo);
// True when no line is blank (EsBlanco): a list of which every line names something, where a blank
// line would show as an empty row.
bool NingunaLineaEnBlanco(const QByteArray &contenido);
// A list of which every line names something: legible, `minimo`..`maximo` lines, none blank, none
// longer than `ancho` bytes.
bool ListaSinHuecos(const QByteArray &contenido, int minimo, int maximo, int ancho);
// True when no line but blank ones comes twice: a list of distinct entries (questions, qualities,
// professions...), where a line found twice was doubled.
bool SinLineasRepetidas(const QByteArray &contenido);
// A list of distinct entries: legible, `minimo`..`maximo` lines, none blank, none twice.
bool ListaDistinta(const QByteArray &contenido, int minimo, int maximo);
// A list file whose first line is a heading ("-"), of 1 .. `maximo` lines, legible.
bool ListaConCabeceras(const QByteArray &contenido, int maximo);
// True when no line is longer than `maximo` bytes.
bool LineasNoMasLargas(const QByteArray &contenido, int maximo);
// A table that names lines of a list file by number (items 1..n) and the list's line count: when an
// item is past the list, which file is off? When the items past the list name every line number up
// to the largest, the table describes a longer list: the list lost its last lines (true). A stray
// large value in the table leaves holes: the table holds the bad value (false).
bool ListaCortaParaItems(const std::vector<int> &items, int lineas);
// Reports the file that is off (see ListaCortaParaItems) when an item is past the list.
void AvisarItemsFueraDeLista(const QString &tabla, const std::vector<int> &items, const QString &lista, int lineas);
// Three files that must agree on one count (for instance the titles of a title list, the blocks of
// its subjects file and the lines of its figures file). The file that disagrees with the other two
// is the damaged one; when all three disagree, the two that follow the first are. -1 stands for a
// count that the file itself cannot give (a line count that is not a whole number of blocks). True
// when the first file is damaged.
bool CuentasDeAcuerdo(const QString &primero, int a, const QString &segundo, int b, const QString &tercero, int c);
