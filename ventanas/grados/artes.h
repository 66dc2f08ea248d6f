#pragma once
// Artistic education in the degrees window: the four branches (plastic arts and design, music,
// dance, dramatic art), each from its own per-language file read into Listado:
//   - the lines before the marker "f1" present the branch;
//   - plastic arts: the 17 lines after "f1" name the specialties (codes 0..16, the name from the
//     third character); then pairs of a centre line (1-2 community, 3-24 name, 25-33 telephone,
//     35-44 up to five two-digit specialty codes) and its address line;
//   - music, dance, drama: the specialties text runs from "f1" to "f2"; the places follow "f2"
//     (music: community number, description and web address; dance: shown as they stand; drama:
//     a legend of eight lines, then centre lines beginning with "-" and their "http" lines).
// A marker line is recognised by its first two characters.
//
// The places listings also serve the arts report: with ModoImpresion set, TForm1::BotArtesLugClick
// (music, dance, drama) and TForm1::mapaClick (plastic arts: every centre of the file, community
// by community) append their rows to ImpLineas after line NumImpLineas and advance NumImpLineas.
#include "tablas.h"

#include <QString>
#include <QStringList>

// Lines of each branch's file as last loaded into Listado.
extern int NumArtesPlas, NumMusica, NumDanza, NumDramatico;
// The last plastic-arts specialty code.
extern int UltimaEspecialidad;
// Specialty texts of the file in Listado (plastic arts: codes 0..16; drama: 0 the suffix of the
// centre names, 1..7 the specialties).
extern TablaFija<Corta<60>, 0, 17> LeyendaArtes;

// Number of lines of the open branch's file (0 when no branch is open).
int NumLineasArtes();
// The first line 1..num of Listado that begins with the marker (e.g. "f1"); 0 when there is none.
int LineaMarcaArtes(const char *marca, int num);

// Rows of the places views, built from Listado (num lines), as they are shown and printed.
// Music, dance, drama: from the lines after "f2"; drama also fills LeyendaArtes[0..7].
QStringList FilasLugaresMusica(int num);
QStringList FilasLugaresDanza(int num);
QStringList FilasLugaresDramatico(int num);
// Plastic arts, the centres of one community (1..19) with their specialties and addresses.
QStringList FilasCentrosPlasticas(int comunidad, int num);
// Plastic arts, every centre of the file under its community's heading, for the report.
QStringList FilasCentrosPlasticasImpresion(int num);
// Plastic arts, the centres that offer specialty `codigo`, under community headings.
QStringList FilasEspecialidadPlasticas(int codigo, int num);
