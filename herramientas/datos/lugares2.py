"""Place tables of grado medio and básica: "datluggmphp" and "datlugbasphp" (row r of block b = the titles
taught at centre r of "lu<b>", from the gm and fpb columns of the first part's centres table)."""

from comun2 import falla, fichero
import primera_parte

MAX_TITULOS = 25
MAX_LINEAS = 4400


def construir(ctx, salida):
    import generar
    orden = generar.orden_centros()
    listas = primera_parte.lugares(ctx)
    for nombre, columna, nivel in (('datluggmphp', 'gm', 'fp2'), ('datlugbasphp', 'fpb', 'fpba')):
        linea_clave = ctx.comun[nivel]['linea_clave']
        enseñados = set()
        lineas = []
        for b, grupo in enumerate('1234', 1):
            filas = orden.get(grupo, [])
            if len(filas) != len(listas[b - 1]):
                falla('%s: block %d has %d rows, "lu%d" %d lines', nombre, b, len(filas), b, len(listas[b - 1]))
            for r, c in enumerate(filas, 1):
                claves = c[columna].split()
                if len(claves) > MAX_TITULOS:
                    falla('centros.tab %s, %s: %d %s titles, at most %d', c['localidad'], c['centro'],
                          len(claves), columna, MAX_TITULOS)
                if len(set(claves)) != len(claves):
                    falla('centros.tab %s, %s: a %s title twice', c['localidad'], c['centro'], columna)
                codigos = []
                for k in claves:
                    if k not in linea_clave:
                        falla('centros.tab %s, %s: %r is not a title of "%s"', c['localidad'], c['centro'], k, nivel)
                    codigos.append(linea_clave[k])
                enseñados.update(claves)
                lineas.append(';'.join(str(v) for v in [len(codigos)] + codigos))
        if len(lineas) > MAX_LINEAS:
            falla('%s: %d lines, at most %d', nombre, len(lineas), MAX_LINEAS)
        sin_centro = sorted(set(linea_clave) - enseñados)
        if sin_centro:
            falla('%s: titles taught at no centre: %s', nombre, ', '.join(sin_centro))
        salida[nombre] = fichero(lineas, nombre)
