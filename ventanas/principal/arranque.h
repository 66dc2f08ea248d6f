#pragma once
// Program start: data loading, the windows in their creation order, the event loop.
int Arranque(int argc, char **argv);
