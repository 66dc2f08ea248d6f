"""Reading the files of the first part of the data folder (degrees, universities, places, professions,
activities, families), which the second part refers to. They are read from the data folder as generated."""

from comun2 import falla


def _lineas(ctx, ruta):
    lineas = ctx.fichero_datos(ruta)
    if lineas is None:
        falla('%s is missing in the data folder: generate the first part (generar.py) first', ruta)
    return lineas


def _col(linea, desde, hasta):
    """Columns desde..hasta (from 1, inclusive) of a line, blank-padded."""
    return (linea + ' ' * hasta)[desde - 1:hasta]


def profesiones(ctx, idioma='cas'):
    """Professions of "profesio": line number by name (columns 11-50 trimmed) and the two activity codes."""
    clave = 'profesio_' + idioma
    if clave not in ctx.comun:
        lineas = _lineas(ctx, idioma + '/profesio')
        datos = {'lineas': lineas, 'linea_de': {}, 'codigos': {}}
        for n, l in enumerate(lineas, 1):
            nombre = _col(l, 11, 50).strip()
            if nombre and nombre not in datos['linea_de']:
                datos['linea_de'][nombre] = n
            datos['codigos'][n] = (_col(l, 1, 4), _col(l, 6, 9))
        ctx.comun[clave] = datos
    return ctx.comun[clave]


def actividades(ctx):
    """The 4-character activity codes of "activida", in line order, with their names."""
    if 'activida' not in ctx.comun:
        lineas = _lineas(ctx, 'cas/activida')
        ctx.comun['activida'] = [(_col(l, 1, 4), _col(l, 6, 65).strip()) for l in lineas if l.strip()]
    return ctx.comun['activida']


def lugares(ctx):
    """The four place lists "lu1".."lu4" (Castilian copy: they are data-folder files)."""
    if 'lugares' not in ctx.comun:
        ctx.comun['lugares'] = [_lineas(ctx, 'lu%d' % b) for b in (1, 2, 3, 4)]
    return ctx.comun['lugares']


def lineas(ctx, ruta):
    return _lineas(ctx, ruta)


def columna(linea, desde, hasta):
    return _col(linea, desde, hasta)


def tabla_profesiones(ctx):
    """Rows of the first part's professions source (clave, act1, act2, f1, f2, names), in profession order."""
    if 'tabla_profesiones' not in ctx.comun:
        import generar
        ctx.comun['tabla_profesiones'] = generar.leer_tabla('profesiones.tab')
    return ctx.comun['tabla_profesiones']
