#pragma once
// Ending the program.
//
// TerminarAplicacion asks the application to end: the event loop is left when it runs, and when
// it is asked during start-up (before the loop), the loop is never entered (see TerminacionPedida).
// The shared tables are freed only after the loop has returned, when no window or timer is left
// to use them.

// Requests the end of the program.
void TerminarAplicacion();
// True once the end has been requested.
bool TerminacionPedida();
// Forgets a request (a new start of the windows, as tests do).
void AnularTerminacion();
// Stops every timer of every window of the application.
void PararTemporizadores();
