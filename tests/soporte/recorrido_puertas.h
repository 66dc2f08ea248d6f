#pragma once
// A hurried user's walk through the FP and questionnaire windows after the browser has started (on
// a data folder that may hold a damaged file): each door is opened and its window's lists, buttons
// and maps are clicked, its reports built (the print dialog answers "cancel"), and the window is
// drawn. Used by the damaged-folder tests and by the fuzz targets of those windows; it checks nothing
// itself but whether each door shows its window: what it must not do is crash, hang or read outside
// a table.
//
// The FP doors: 3 grado superior (with its charts), 5 grado medio, 6 basica, 2 the titles
// catalogue and the certificates sign. The questionnaire doors: 4 and 9 itineraries (with the LOMCE
// diagram), 7 professions, 8 advice test.

// Runs the walk through the FP windows; `anotar` gets the name of each window as its door is walked
// through ("Form8", "Form3", "FIniPro", "FormCat", "Certifica"; "Form2" twice, "profe", "FormCon"),
// and "cerrada:" + that name when the door does not show its window.
void RecorrerPuertasFP(void (*anotar)(const char *) = nullptr);
void RecorrerPuertasCuestionarios(void (*anotar)(const char *) = nullptr);
