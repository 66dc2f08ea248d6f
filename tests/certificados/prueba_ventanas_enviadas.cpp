// The certificates window and the titles catalogue on a copy of the shipped data folder, in the
// four languages: every certificate shows its details, every catalogue entry opens its panel, and
// a family prints.
#include "lecturas_prueba.h"
#include "avisos.h"
#include "comun/aplicacion.h"
#include "datos.h"
#include "fp/catalogo.h"
#include "fp/certifica.h"
#include "fp/certifica_lista.h"
#include "grados/vistas_grado.h"
#include "impresion.h"
#include "impresora.h"
#include "principal/arranque.h"
#include "soporte.h"
#include "texto.h"
#include "boton_degradado.h"
#include "imagen.h"
#include "pantalla_pequena.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QProcess>

namespace {

// Scrolls row r (counted from 1) into view first so that its rectangle is on screen, then returns
// that row's vertical centre in the list's viewport. The mouse handlers below take (x, y), so x is
// fixed at 2 and this y lands on the row; for example, r = 1 aims at item(0).
int Y(ListaDibujada *l, int r)
{
    l->scrollToItem(l->item(r - 1));
    return l->visualItemRect(l->item(r - 1)).center().y();
}

} // namespace

TEST(VentanasEnviadas, CertificadosYCatalogoEnLosCuatroIdiomas)
{
    AvisosGrabados avisos;
    CarpetaTemporal dir;
    const QString prog = dir.ruta(QStringLiteral("prog"));
    // Everything runs on a copy of the shipped folder, so writing each language into it leaves the
    // shipped data untouched.
    ASSERT_TRUE(CopiarCarpetaEnviada(prog));
    // Each pass writes the language, starts the windows and ends by shutting them down, so each
    // language starts from fresh windows.
    for (int idioma = 0; idioma < 4; ++idioma) {
        SCOPED_TRACE(idioma);
        ASSERT_TRUE(EscribirIdiomaCentro(prog, idioma));
        ASSERT_TRUE(IniciarVentanas(prog, false));
        // Starting the windows must record no warnings; any that appear are printed, one per line.
        EXPECT_TRUE(avisos.mensajes().isEmpty()) << avisos.mensajes().join('\n').toStdString();
        ASSERT_NE(Certifica, nullptr);
        ASSERT_NE(FormCat, nullptr);

        // Certificates: every family of every group, every certificate's details.
        TCertifica *c = Certifica;
        c->show();
        int familias = 0, certificados = 0;
        for (int g = 1; g <= NumGruposCert; ++g) {
            c->ListSelFpMouseUp(2, Y(c->ListSelFp, g));
            ASSERT_GT(c->ListTitFP->count(), 0) << g;
            for (int r = 1; r <= c->ListTitFP->count(); ++r) {
                ++familias;
                // Cleared before each move, so the hover handler starts each family from no
                // hovered row.
                FilaFamiliaHoverCert = 0;
                c->ListTitFPMouseMove(2, Y(c->ListTitFP, r));
                ASSERT_GT(c->ListFPExpli->count(), 0) << g << "." << r;
                QStringList descripciones;
                for (int k = 1; k <= c->ListFPExpli->count(); ++k) {
                    ++certificados;
                    c->ListFPExpliMouseUp(2, Y(c->ListFPExpli, k));
                    // The chosen row is counted from 1, like k.
                    ASSERT_EQ(FilaElegidaCert, k);
                    EXPECT_FALSE(c->LabelRequisitos->text().isEmpty()) << c->LabelTitulo->text().toStdString();
                    EXPECT_GT(c->LabelHoras->text().trimmed().toInt(), 0);
                    EXPECT_FALSE(c->LabelDes->text().trimmed().isEmpty());
                    // Whitespace is collapsed here so that the description can be compared with
                    // report lines joined by single spaces.
                    descripciones << c->LabelDes->text().simplified();
                }
                // On a 600-pixel screen (under a title bar, over the window's scroll bar) the
                // buttons show without scrolling, clear of the family's certificates.
                for (QWidget *b : {static_cast<QWidget *>(c->BotRetrocederFP), static_cast<QWidget *>(c->BotImprimir),
                                   static_cast<QWidget *>(c->BotInternet)}) {
                    EXPECT_LT(pantalla_pequena::EnVentana(b, c).bottom(), pantalla_pequena::BordeVisible(c));
                    EXPECT_EQ(pantalla_pequena::Tapados(b, c, {c->Fondo}).join(u'|').toStdString(), "")
                        << g << "." << r;
                }
                // The family's report: each description whole, on lines of the list's width
                // that end between words.
                Impresora::PrepararPrueba(false);
                c->BotImprimirClick();
                // The lines of the report for the family just printed are collected here.
                const QStringList informe = Informe(NumImpLineas);
                int d = 0;
                for (int l = 1; l < informe.size(); ++l) {
                    EXPECT_LE(informe[l].size(), AnchoListaFP) << informe[l].toStdString();
                    if (d < descripciones.size() && informe[l] == c->ListFPExpli->item(d)->text()) {
                        QStringList partes;
                        while (l + 1 < informe.size() && informe[l + 1] != Texto[581])
                            partes << informe[++l];
                        EXPECT_EQ(partes.join(QLatin1Char(' ')), descripciones[d]) << informe[l].toStdString();
                        ++d;
                    }
                }
                // Every description of the family was found in the report.
                EXPECT_EQ(d, descripciones.size()) << g << "." << r;
                // The print test mode is undone after each family.
                Impresora::QuitarPrueba();
            }
            // Goes back to the group list before the next group is picked.
            c->BotRetrocederFPClick();
        }
        // Across all groups, 26 families are visited, and NumCertificados is 26 more than the
        // certificates counted.
        EXPECT_EQ(familias, 26);
        EXPECT_EQ(certificados + 26, NumCertificados);

        // Catalogue: every family, every entry but the two families' notes opens a panel.
        TFormCat *k = FormCat;
        k->show();
        // The prompt over the lists is one instruction (pick a family, then click a title), not the
        // family list's heading glued to the instruction's second half.
        EXPECT_FALSE(k->LabelAyu0->text().startsWith(k->LabelFami->text().trimmed()))
            << k->LabelAyu0->text().toStdString();
        int entradas[5] = {};
        for (int fam = 1; fam <= 26; ++fam) {
            // The selection index counts from 0, while NumFamiliaCat counts from 1.
            k->ListFam->SeleccionarSolo(fam - 1);
            k->ListFamClick();
            ASSERT_EQ(NumFamiliaCat, fam);
            const std::array<ListaDibujada *, 5> listas{k->ListCat1, k->ListCat2, k->ListCat3, k->ListCat4, k->ListCat5};
            const std::array<void (TFormCat::*)(int, int), 5> clics{&TFormCat::ListCat1MouseUp, &TFormCat::ListCat2MouseUp,
                                                                  &TFormCat::ListCat3MouseUp, &TFormCat::ListCat4MouseUp,
                                                                  &TFormCat::ListCat5MouseUp};
            for (std::size_t n = 0; n < 5; ++n) {
                for (int r = 1; r <= listas[n]->count(); ++r) {
                    // n counts from 0, so n 1 and 2 are the second and third lists. In families 1
                    // and 5, their last row is a note that must open no panel.
                    const bool nota = (fam == 1 || fam == 5) && (n == 1 || n == 2) && r == listas[n]->count();
                    // The panel is hidden before each click, so its visibility afterwards reflects
                    // only this click.
                    k->PanListSel->hide();
                    (k->*clics[n])(2, Y(listas[n], r));
                    EXPECT_EQ(k->PanListSel->isVisibleTo(k), !nota) << fam << " list " << n + 1 << " row " << r;
                    if (!nota) {
                        ++entradas[n];
                        EXPECT_GT(k->ListSel->count(), 3);
                    }
                }
            }
        }
        for (int n = 0; n < 5; ++n)
            EXPECT_GT(entradas[n], 26) << "list " << n + 1;
        // The fifth list's entries over all families match the certificates counted in the
        // certificates window.
        EXPECT_EQ(entradas[4], certificados);

        // One family of each window printed.
        if (idioma == 0 || idioma == 3) {
            const QString pdf = dir.ruta(QStringLiteral("cat%1.pdf").arg(idioma));
            Impresora::PrepararPrueba(true, pdf);
            k->BotImprimirMouseUp();
            const QString texto = TextoPdf(pdf);
            EXPECT_TRUE(texto.contains(k->Label5->text())) << texto.toStdString();
            const QString pdf2 = dir.ruta(QStringLiteral("cert%1.pdf").arg(idioma));
            Impresora::PrepararPrueba(true, pdf2);
            // Group 1 and its first family are picked again, so the certificate list holds that
            // family before it is printed.
            c->ListSelFpMouseUp(2, Y(c->ListSelFp, 1));
            FilaFamiliaHoverCert = 0;
            c->ListTitFPMouseMove(2, Y(c->ListTitFP, 1));
            c->BotImprimirClick();
            EXPECT_TRUE(TextoPdf(pdf2).contains(c->ListFPExpli->item(0)->text()));
            Impresora::QuitarPrueba();
        }
        // The windows are shut down, and the termination request and error flag are cleared, so
        // the next language starts clean.
        TerminarVentanas();
        AnularTerminacion();
        ErrorDatos = false;
    }
}
