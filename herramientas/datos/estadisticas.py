"""Family statistics "fami_estad.txt" and the update number "actualiza"."""

from comun2 import falla, fichero

MAXIMO = 23.0      # a larger value pushes its box out of the comparison chart
TOLERANCIA = 0.5   # each column sums to 100 within this


def numero(texto, donde):
    try:
        v = float(texto)
    except ValueError:
        falla('%s: %r is not a decimal number', donde, texto)
    if texto != '%.1f' % v:
        falla('%s: %r: write one decimal with "."', donde, texto)
    return v


def linea_estadistica(estudiantes, empleo):
    """Columns 1-5 and 6-10; column 1 is never blank (the reader trims the line first)."""
    return '%-5.1f%5.1f' % (estudiantes, empleo)


def construir(ctx, salida):
    filas = ctx.tabla('fami_estad.tsv', 3)
    if [int(f[0]) for f in filas] != list(range(1, 27)):
        falla('fami_estad.tsv: one row per family 1..26, in order')
    lineas = []
    sumas = [0.0, 0.0]
    for f in filas:
        vals = [numero(f[1], 'fami_estad.tsv family %s' % f[0]), numero(f[2], 'fami_estad.tsv family %s' % f[0])]
        for k, v in enumerate(vals):
            if not 0.0 <= v <= MAXIMO:
                falla('fami_estad.tsv family %s: %.1f outside 0.0..%.1f', f[0], v, MAXIMO)
            sumas[k] += v
        lineas.append(linea_estadistica(*vals))
    for k, s in enumerate(sumas):
        if abs(s - 100.0) > TOLERANCIA:
            falla('fami_estad.tsv: column %d sums to %.1f, 100 expected', k + 1, s)
    salida['fami_estad.txt'] = fichero(lineas, 'fami_estad.txt', 10)
    # The shipped data are update 0; the updater writes later numbers.
    salida['actualiza'] = fichero(['0'], 'actualiza')
