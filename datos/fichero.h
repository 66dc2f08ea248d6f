#pragma once
// Reading the data files: a whole file at once, then its lines.
#include <QByteArray>
#include <QString>

#include <string_view>

// Reads the whole file. False when it cannot be opened (missing, a folder, no permission).
bool LeerFichero(const QString &ruta, QByteArray &contenido);
// A buffer for readers that do not keep the file's text after they return.
QByteArray &BufferLectura();
// Reads a data file into that buffer; when it cannot be read, gives the usual report (the message
// and ErrorDatos) and returns null.
const QByteArray *LeerOAvisar(const QString &ruta);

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

// The usual report of a data file that cannot be read: the message box and ErrorDatos.
void AvisarFaltaFichero(const QString &ruta);
// The text of that message.
QString TextoFaltanFicheros(const QString &ruta);
