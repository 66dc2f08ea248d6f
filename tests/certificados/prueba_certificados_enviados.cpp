// The shipped certificate files, in the four languages, against the rules the certificates window
// and the catalogue rely on.
#include "avisos.h"
#include "datos.h"
#include "fp/certifica.h"
#include "lectores.h"
#include "soporte.h"
#include "texto.h"

#include <gtest/gtest.h>

#include <QSet>

TEST(CertificadosEnviados, ReglasEnLosCuatroIdiomas)
{
    // Captures the warnings raised while loading, so a failed load reports their messages joined
    // by '|'.
    AvisosGrabados avisos;
    // The loaders set this global flag, so it is cleared before the first load; an ASSERT failure
    // ends the whole test, so a set flag never carries into another language.
    ErrorDatos = false;
    AnchoListaFP = 60;
    AnchoListaLarga = 90;
    LineasCertificados.crear();
    DetallesCertificados.crear();
    const QString datos = CarpetaDatosFuente() + QStringLiteral("/");
    for (const char *idioma : {"cas/", "catVal/", "galego/", "euskera/"}) {
        SCOPED_TRACE(idioma);
        // The family keys, line n of "familias" for family n.
        TablaLineas familias;
        int numFamilias = 0;
        CargarListaSimple(datos + QLatin1String(idioma) + QStringLiteral("familias"), familias, numFamilias, 60);
        ASSERT_GE(numFamilias, 26);
        QString claves;
        for (int n = 1; n <= 26; ++n)
            claves += familias[n].q().left(1);

        CargarCertificados(datos + QLatin1String(idioma));
        ASSERT_FALSE(ErrorDatos) << avisos.mensajes().join('|').toStdString();
        ASSERT_GT(NumCertificados, 26);
        EXPECT_EQ(NumDetallesCertificados, NumCertificados) << "line for line";
        // The detail and group lines together may not exceed the last index of TablaLineas90.
        EXPECT_LE(NumDetallesCertificados + NumGruposCert, TablaLineas90::ultimo);

        // Groups: every family key in exactly one group.
        QString enGrupos;
        for (int g = 1; g <= NumGruposCert; ++g) {
            const QString c = QuitarBlancosDerecha(CodigosGrupoCert[g].q());
            EXPECT_FALSE(c.contains(QLatin1Char(' '))) << g;
            EXPECT_FALSE(QuitarBlancosDerecha(NombresGrupoCert[g].q()).isEmpty()) << g;
            enGrupos += c;
        }
        // Sorting both copies compares them as multisets, so a key in two groups or in none fails.
        // For example, groups "AB" and "BC" against keys "ABC" give "ABBC" versus "ABC".
        QString a = enGrupos, b = claves;
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        EXPECT_EQ(a, b);

        // Legend: nine distinct codes with a text.
        QSet<QChar> codigos;
        for (int k = 1; k <= NumGruposCert; ++k) {
            const QString e = LeyendaCertificados[k].q();
            // Each legend line needs its code character plus text; only the first character is
            // collected, so a repeated code leaves the set smaller than NumGruposCert.
            ASSERT_GE(e.size(), 2) << k;
            codigos.insert(e[0]);
        }
        EXPECT_EQ(codigos.size(), NumGruposCert);

        // Family blocks: a header of each family once, its certificates after it; details line for line.
        QSet<QChar> cabeceras;
        QChar actual;
        for (int i = 1; i <= NumCertificados; ++i) {
            SCOPED_TRACE(i);
            const QString l = (*LineasCertificados)[i].q();
            const QString d = (*DetallesCertificados)[i].q();
            ASSERT_GE(l.size(), 3);
            ASSERT_TRUE(claves.contains(l[0]));
            // A '-' in the second column marks a family header line.
            if (l[1] == QLatin1Char('-')) {
                EXPECT_FALSE(cabeceras.contains(l[0])) << "one header a family";
                cabeceras.insert(l[0]);
                actual = l[0];
                EXPECT_TRUE(d.left(7).trimmed().isEmpty()) << "a placeholder for a header";
                continue;
            }
            // actual holds the key of the last header seen, so a certificate before any header, or
            // under another family's header, fails.
            EXPECT_EQ(l[0], actual) << "a certificate follows its family's header";
            // In the details line, columns 0 to 2 hold legend codes or blanks, columns 3 to 5 hold
            // a positive number, and the text starts at column 7, cut to AnchoListaLarga
            // characters.
            for (int c = 0; c < 3; ++c)
                EXPECT_TRUE(d[c] == QLatin1Char(' ') || codigos.contains(d[c])) << d.toStdString();
            EXPECT_FALSE(RequisitosCertificado(d).isEmpty());
            bool ok = false;
            EXPECT_GT(d.mid(3, 3).trimmed().toInt(&ok), 0);
            EXPECT_TRUE(ok);
            const QString e = d.mid(7, AnchoListaLarga);
            EXPECT_FALSE(e.trimmed().isEmpty());
            // Text longer than 30 characters must contain a blank at or after index 30.
            if (e.size() > 30) {
                EXPECT_TRUE(e.indexOf(QLatin1Char(' '), 30) >= 0) << "a blank after character 30: " << e.toStdString();
            }
        }
        // With the one-header check, each of the 26 keys has exactly one header.
        EXPECT_EQ(cabeceras.size(), 26);
    }
}
