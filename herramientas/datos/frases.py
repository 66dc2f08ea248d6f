"""Interest phrases of the professions questionnaire: "fracortas", "fralargas" and the phrase links of the
professions (the f1/f2 columns of profesiones.tab, written into "profesio" by the first part's generator)."""

import itertools
import os
import re

from comun2 import IDIOMAS, falla, fichero, columnas, cabe
import primera_parte

MAX_CORTAS = 120
NUM_LARGAS = 15            # icons exist for indexes 0..14
MAX_CANDIDATAS = 44        # four groups of eleven
ANCHO_CORTA = 60
ANCHO_LARGA = 115
BYTES_LARGA = 135


def leer(ctx):
    cortas = []
    for f in ctx.tabla('frases_cortas.tsv', 8):
        cortas.append({'clave': f[0], 'c1': f[1], 'c2': f[2], 'texto': ctx.por_idioma(f, 3),
                       'profesiones': f[7].split()})
    largas = []
    for f in ctx.tabla('frases_largas.tsv', 6):
        largas.append({'linea': int(f[0]), 'codigos': f[1].split(), 'texto': ctx.por_idioma(f, 2)})
    return cortas, largas


def enlaces(cortas, profesiones):
    """Phrase numbers of each profession (clave -> [n1, n2]): the phrase of its first activity first."""
    por = {}
    for n, c in enumerate(cortas, 1):
        for p in c['profesiones']:
            por.setdefault(p, []).append(n)
    res = {}
    for p in profesiones:
        ns = por.get(p['clave'], [])
        ns.sort(key=lambda n: (cortas[n - 1]['c1'] != p['act1'], n))
        res[p['clave']] = ns
    return res


def candidatas(codigos, profesiones, enlace):
    """Distinct short phrases that the questionnaire collects for these activity codes, in its four passes."""
    vistas = []
    for paso in range(4):
        for p in profesiones:
            for cod in codigos:
                act = p['act1'] if paso < 2 else p['act2']
                if act and act == cod:
                    ns = enlace[p['clave']] + [0, 0]
                    n = ns[paso % 2]
                    if n and n not in vistas:
                        vistas.append(n)
    return vistas


# The professions window shows long phrase i beside a fixed icon of the main window's list (icons 2, 20, 9, 17, 16,
# 14, 1, 18, 15, 3, 0, 5, 11, 13, 12 for i = 0..14): the picture, then the activity codes a phrase shown beside it
# may start with. The fifteen phrases have no science one: the atom stands beside security and law.
TEMAS_LARGAS = (
    ('the document', 'ADMI', 'ECON'),
    ('the musical notes', 'MUSI'),
    ('the palette', 'ARTE', 'OFIC', 'CONS'),
    ('the newspaper', 'COMU'),
    ('the health cross', 'SANI'),
    ('the people', 'EDUC', 'SOCI', 'PSIC'),
    ('the sprout', 'AGRO', 'MEDI'),
    ("the cook's hat", 'ALIM', 'TURI'),
    ('the aeroplane', 'TURI', 'LENG', 'TRAN'),
    ('the shopping trolley', 'COME'),
    ('the gear wheel', 'INGE', 'MECA'),
    ('the helping hand', 'SOCI', 'PSIC', 'SANI'),
    ('the mountain', 'DEPO', 'MEDI'),
    ('the atom', 'CIEN', 'QUIM', 'SEGU', 'DERE'),
    ('the computer', 'INFO', 'ELEC'),
)


def comprobar(cortas, largas, profesiones, codigos_actividad):
    claves = [c['clave'] for c in cortas]
    if len(set(claves)) != len(claves):
        falla('frases_cortas.tsv: a key appears twice')
    if len(cortas) > MAX_CORTAS:
        falla('fracortas: %d phrases, at most %d', len(cortas), MAX_CORTAS)
    if [l['linea'] for l in largas] != list(range(1, NUM_LARGAS + 1)):
        falla('frases_largas.tsv: lines 1..%d expected', NUM_LARGAS)
    por_clave = {p['clave']: p for p in profesiones}
    for c in cortas:
        for cod in (c['c1'], c['c2']):
            if cod and cod not in codigos_actividad:
                falla('fracortas %s: %r is not an activity code of "activida"', c['clave'], cod)
        if not c['c1']:
            falla('fracortas %s: no first activity code', c['clave'])
        if not c['profesiones']:
            falla('fracortas %s: no profession names this phrase', c['clave'])
        for p in c['profesiones']:
            if p not in por_clave:
                falla('fracortas %s: unknown profession %r', c['clave'], p)
        for p in c['profesiones']:
            # A phrase leads to the professions whose daily work it describes: each of them has the phrase's
            # first or second activity among its own two.
            if not {c['c1'], c['c2']} & {por_clave[p]['act1'], por_clave[p]['act2']} - {''}:
                falla('fracortas %s: profession %s (%s) shares no activity with the phrase (%s)', c['clave'], p,
                      ' '.join(filter(None, (por_clave[p]['act1'], por_clave[p]['act2']))),
                      ' '.join(filter(None, (c['c1'], c['c2']))))
        if not any(c['c1'] in (por_clave[p]['act1'], por_clave[p]['act2']) for p in c['profesiones']):
            falla('fracortas %s: its first code %s is an activity of none of its professions', c['clave'], c['c1'])
    enlace = enlaces(cortas, profesiones)
    for p, ns in enlace.items():
        if len(ns) > 2:
            falla('profession %s is named by %d phrases, at most 2', p, len(ns))
    for l in largas:
        if not 1 <= len(l['codigos']) <= 2:
            falla('fralargas line %d: one or two activity codes expected', l['linea'])
        for cod in l['codigos']:
            if cod not in codigos_actividad:
                falla('fralargas line %d: %r is not an activity code of "activida"', l['linea'], cod)
    for r in (1, 2, 3):
        for combinacion in itertools.combinations(largas, r):
            cods = []
            for l in combinacion:
                for cod in l['codigos']:
                    if cod not in cods:
                        cods.append(cod)
            m = len(candidatas(cods, profesiones, enlace))
            if not 1 <= m <= MAX_CANDIDATAS:
                falla('long phrases %s give %d candidate short phrases, 1..%d expected',
                      '+'.join(str(l['linea']) for l in combinacion), m, MAX_CANDIDATAS)
    for l, temas in zip(largas, TEMAS_LARGAS):
        if l['codigos'] and l['codigos'][0] not in temas:
            falla('fralargas line %d: the window shows it with the icon of %s, and its first code %s is not of'
                  ' that theme (%s)', l['linea'], temas[0], l['codigos'][0], ' '.join(temas[1:]))
    return enlace


def construir(ctx, salida):
    cortas, largas = leer(ctx)
    profesiones = primera_parte.tabla_profesiones(ctx)
    codigos_actividad = {c for c, _ in primera_parte.actividades(ctx)}
    enlace = comprobar(cortas, largas, profesiones, codigos_actividad)
    # The professions table of the first part must carry these links (generar2.py --enlazar-frases writes them).
    for p in profesiones:
        ns = enlace[p['clave']] + [0, 0]
        tiene = [int(p[c]) if p[c].isdigit() else 0 for c in ('f1', 'f2')]
        if tiene != ns[:2]:
            falla('profesiones.tab %s: phrase columns %s, the phrases name it as %s '
                  '(run generar2.py --enlazar-frases)', p['clave'], tiene, ns[:2])
    comprobar_profesio(ctx, profesiones, enlace)
    for idi in IDIOMAS:
        lineas = []
        for c in cortas:
            t = c['texto'][idi]
            if len(t) > ANCHO_CORTA:
                falla('fracortas %s (%s): %d characters, at most %d', c['clave'], idi, len(t), ANCHO_CORTA)
            lineas.append('%-4s %-4s %s' % (c['c1'], c['c2'], t))
        salida[idi + '/fracortas'] = fichero(lineas, idi + '/fracortas')
        lineas = []
        for l in largas:
            t = l['texto'][idi]
            if len(t) > ANCHO_LARGA:
                falla('fralargas line %d (%s): %d characters, at most %d', l['linea'], idi, len(t), ANCHO_LARGA)
            cabe(t, BYTES_LARGA, 'fralargas line %d (%s)' % (l['linea'], idi))
            lineas.append(columnas(t, ANCHO_LARGA) + ' '.join(l['codigos']))
        salida[idi + '/fralargas'] = fichero(lineas, idi + '/fralargas')


def comprobar_profesio(ctx, profesiones, enlace):
    """The generated "profesio" copies hold the links in columns 51-53 and 54-56."""
    for idi in IDIOMAS:
        lineas = primera_parte.lineas(ctx, idi + '/profesio')
        if len(lineas) != len(profesiones):
            falla('%s/profesio has %d lines, profesiones.tab %d rows', idi, len(lineas), len(profesiones))
        for n, (l, p) in enumerate(zip(lineas, profesiones), 1):
            ns = enlace[p['clave']] + [0, 0]
            leidos = []
            for a, b in ((51, 53), (54, 56)):
                campo = primera_parte.columna(l, a, b).strip()
                leidos.append(int(campo) if campo.isdigit() else 0)
            if leidos != ns[:2]:
                falla('%s/profesio line %d: phrases %s, %s expected (regenerate the first part)',
                      idi, n, leidos, ns[:2])


def enlazar_frases(fuentes2, tabla_profesiones):
    """Write the phrase numbers that the phrase table gives each profession into the f1/f2 columns of the
    first part's professions table (only those two columns change)."""
    import comun2
    ctx = comun2.Contexto(fuentes2, None)
    cortas, _ = leer(ctx)
    with open(tabla_profesiones, encoding='utf-8') as f:
        texto = f.read().split('\n')
    cabecera = None
    filas = []
    for i, linea in enumerate(texto):
        if linea.startswith('#'):
            if '|' in linea:
                cabecera = [c.strip() for c in linea[1:].split('|')]
            continue
        if linea.strip():
            filas.append(i)
    i1, i2 = cabecera.index('f1'), cabecera.index('f2')
    profesiones = []
    for i in filas:
        campos = [c.strip() for c in texto[i].split('|')]
        profesiones.append(dict(zip(cabecera, campos + [''] * (len(cabecera) - len(campos)))))
    enlace = enlaces(cortas, profesiones)
    for i, p in zip(filas, profesiones):
        partes = texto[i].split('|')
        ns = enlace[p['clave']] + ['', '']
        partes[i1] = ' %s ' % ns[0] if ns[0] else ' '
        partes[i2] = ' %s ' % ns[1] if ns[1] else ' '
        texto[i] = '|'.join(partes)
    with open(tabla_profesiones, 'w', encoding='utf-8') as f:
        f.write('\n'.join(texto))
