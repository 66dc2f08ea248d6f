#pragma once
// The pictures stored with the main and welcome windows (resource prefix ":/principal/imagenes/").
void IniciarRecursosPrincipal();
