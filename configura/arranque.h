#pragma once
// Program start of the configurator.
#include <QString>
#include <QStringList>

// The message shown by a second instance.
QString TextoYaFunciona();
// Takes the single-instance lock for the run; when another instance holds it, shows the message
// and returns false.
bool ComprobarInstanciaUnica();
// The look of every window: Fusion with the program's palette; hints shown without delay.
void AplicarPiel();
// Creates the three windows in their order (the main window runs its start-up sequence).
// False when the start-up asked the program to end.
bool CrearVentanas(const QStringList &argumentos, const QString &carpetaPrograma = QString());
void DestruirVentanas();
int ArrancarConfigura(int argc, char **argv);
