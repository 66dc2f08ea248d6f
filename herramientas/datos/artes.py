"""Artistic education: "artesplas", "musica", "danza" and "dramatico"."""

from comun2 import IDIOMAS, falla, fichero, columnas

ANCHO = 60                 # lines are cut at 60 bytes when loaded
NUM_ESPECIALIDADES = 17    # plastic arts: codes 00..16
MAX_LINEAS_INFORME = 1500
MAX_NEGRITAS = 200


def textos(ctx, fichero_artes, seccion):
    filas = [f for f in ctx.tabla('artes_textos.tsv', 2) if f[0] == fichero_artes and f[1] == seccion]
    res = []
    for f in filas:
        f = f + [''] * (6 - len(f))
        res.append({idi: f[2 + k] for k, idi in enumerate(IDIOMAS)})
    return res


def comunidades(ctx):
    filas = ctx.tabla('comunidades.tsv', 5)
    if [int(f[0]) for f in filas] != list(range(1, 20)):
        falla('comunidades.tsv: communities 1..19 expected')
    return {int(f[0]): ctx.por_idioma(f, 1) for f in filas}


def comprobar_telefono(tel, donde):
    """Nine digits, or empty where the centre's own number is not known. A province prefix followed by zeros is
    no number anybody answers: a student would dial it."""
    if tel == '':
        return
    if len(tel) != 9 or not tel.isdigit():
        falla('%s: telephone %r, nine digits or empty expected', donde, tel)
    if set(tel[3:]) == {'0'}:
        falla('%s: telephone %r is a prefix followed by zeros: leave it empty', donde, tel)


def telefono_informe(tel):
    """What the arts views write after a centre's name: the label only where there is a number."""
    tel = tel.strip()
    return '  -  Tel. ' + tel if tel else ''


def linea_centro_plastica(f):
    com, nombre, tel, codigos, direccion = (f + [''] * 5)[:5]
    if not com.isdigit() or not 1 <= int(com) <= 19:
        falla('artes_centros.tsv: %r: community %r, 1..19 expected', nombre, com)
    cods = codigos.split()
    if not 1 <= len(cods) <= 5:
        falla('artes_centros.tsv: %r: 1..5 specialty codes expected', nombre)
    for c in cods:
        if len(c) != 2 or not c.isdigit() or int(c) >= NUM_ESPECIALIDADES:
            falla('artes_centros.tsv: %r: specialty code %r, 00..16 expected', nombre, c)
    comprobar_telefono(tel, 'artes_centros.tsv: %r' % nombre)
    if len(direccion) > 34 or not direccion[:1].isalpha():
        falla('artes_centros.tsv: %r: the address must begin with a letter and fit in 34 characters', nombre)
    centro = '%02d' % int(com) + columnas(nombre, 22) + columnas(tel, 9) + ' ' + ''.join(cods)
    return centro, direccion


def construir(ctx, salida):
    coms = comunidades(ctx)
    centros = [linea_centro_plastica(f) for f in ctx.tabla('artes_centros.tsv', 5)]
    musica = ctx.tabla('musica_centros.tsv', 3)
    danza = ctx.tabla('danza_centros.tsv', 3)
    drama = ctx.tabla('dramatico_centros.tsv', 4)
    especialidades = textos(ctx, 'artesplas', 'especialidad')
    if len(especialidades) != NUM_ESPECIALIDADES:
        falla('artesplas: %d specialties, %d expected', len(especialidades), NUM_ESPECIALIDADES)
    esp_drama = textos(ctx, 'dramatico', 'especialidad')
    if len(esp_drama) != 7:
        falla('dramatico: seven specialties expected')
    titulo_drama = textos(ctx, 'dramatico', 'titulo')
    sufijo_drama = textos(ctx, 'dramatico', 'sufijo')
    if len(titulo_drama) != 1 or len(sufijo_drama) != 1:
        falla('dramatico: one heading and one suffix expected')

    for idi in IDIOMAS:
        # plastic arts
        l = [t[idi] for t in textos(ctx, 'artesplas', 'general')]
        l.append('f1')
        l += ['%02d%s' % (k, e[idi]) for k, e in enumerate(especialidades)]
        for centro, direccion in centros:
            l += [centro, direccion]
        comprobar_artes(l, 'plasticas', coms, idi)
        salida[idi + '/artesplas'] = fichero(l, idi + '/artesplas', ANCHO)

        # music
        l = [t[idi] for t in textos(ctx, 'musica', 'general')] + ['f1']
        l += [t[idi] for t in textos(ctx, 'musica', 'especialidades')] + ['f2']
        for com, desc, web in musica:
            if not web.startswith('http'):
                falla('musica_centros.tsv: %r: the web address must begin with "http"', desc)
            l.append('%02d%s %s' % (int(com), desc, web))
        comprobar_artes(l, 'musica', coms, idi)
        salida[idi + '/musica'] = fichero(l, idi + '/musica', ANCHO)

        # dance
        l = [t[idi] for t in textos(ctx, 'danza', 'general')] + ['f1']
        l += [t[idi] for t in textos(ctx, 'danza', 'especialidades')] + ['f2']
        for com, centro, ciudad in danza:
            l.append('%s - %s - %s' % (coms[int(com)][idi], centro, ciudad))
        comprobar_artes(l, 'danza', coms, idi)
        salida[idi + '/danza'] = fichero(l, idi + '/danza', ANCHO)

        # drama
        l = [t[idi] for t in textos(ctx, 'dramatico', 'general')] + ['f1']
        l += [t[idi] for t in textos(ctx, 'dramatico', 'especialidades')] + ['f2']
        l.append(titulo_drama[0][idi])
        l.append('*' + ' ' + sufijo_drama[0][idi])
        l += ['%d%s' % (k, e[idi]) for k, e in enumerate(esp_drama, 1)]
        for nombre, tel, cods, web in drama:
            if len(nombre) > 24:
                falla('dramatico_centros.tsv: %r is longer than 24 characters', nombre)
            if not cods.isdigit() or not 1 <= len(cods) <= 7 or any(c not in '1234567' for c in cods):
                falla('dramatico_centros.tsv: %r: specialty codes 1..7 expected', nombre)
            comprobar_telefono(tel, 'dramatico_centros.tsv: %r' % nombre)
            if not web.startswith('http'):
                falla('dramatico_centros.tsv: %r: the web address must begin with "http"', nombre)
            l.append(columnas('-' + nombre, 25) + columnas(tel, 9) + ' ' * 6 + cods)
            l.append(web)
        comprobar_artes(l, 'dramatico', coms, idi)
        salida[idi + '/dramatico'] = fichero(l, idi + '/dramatico', ANCHO)


def _marcas(lineas, arte):
    f1 = [i for i, x in enumerate(lineas) if x.startswith('f1')]
    f2 = [i for i, x in enumerate(lineas) if x.startswith('f2')]
    if len(f1) != 1:
        falla('%s: exactly one line beginning "f1" expected, %d found', arte, len(f1))
    if arte == 'plasticas':
        if f2:
            falla('%s: no line may begin "f2"', arte)
        return f1[0], None
    if len(f2) != 1 or f2[0] < f1[0]:
        falla('%s: exactly one line beginning "f2", after "f1", expected', arte)
    return f1[0], f2[0]


def comprobar_artes(lineas, arte, coms, idioma):
    """Shape of an arts file, then its places report as the program builds it in print mode."""
    f1, f2 = _marcas(lineas, arte)
    filas = []   # the report: the general lines, then the places
    nombre_com = {c: coms[c][idioma] for c in coms}
    if arte == 'plasticas':
        filas += [x.rstrip(' ') for x in lineas[:f1]]
        pares = lineas[f1 + 1 + NUM_ESPECIALIDADES:]
        if len(pares) % 2 or not pares:
            falla('plasticas: the centres after the specialties must come in pairs')
        previa = None
        for i in range(0, len(pares), 2):
            centro, direccion = pares[i], pares[i + 1]
            cut = centro.encode('utf-8')[:ANCHO].decode('utf-8', 'ignore')
            if not cut[:2].isdigit() or not 1 <= int(cut[:2]) <= 19:
                falla('plasticas: centre line %r does not begin with a community 01..19', centro)
            cods = [cut[34 + 2 * k:36 + 2 * k] for k in range(5)]
            cods = [c for c in cods if c.strip()]
            if not cods or any(not c.isdigit() or int(c) >= NUM_ESPECIALIDADES for c in cods):
                falla('plasticas: centre line %r: specialty codes lost or wrong after the cut at 60 bytes',
                      centro)
            if direccion[:1].isdigit() or any(ch.isdigit() for ch in direccion[34:44]):
                falla('plasticas: address line %r: a digit where the specialty scan reads codes', direccion)
            if int(cut[:2]) != previa:
                filas.append('- ' + nombre_com[int(cut[:2])])
                previa = int(cut[:2])
            filas.append('  ' + cut[2:24].rstrip() + telefono_informe(cut[24:33]))
            filas += ['esp'] * len(cods)
            filas.append(direccion)
    elif arte in ('musica', 'danza'):
        filas += [x.rstrip(' ') for i, x in enumerate(lineas) if i not in (f1, f2)]
        for x in lineas[f2 + 1:]:
            if arte == 'musica':
                if not x[:2].isdigit():
                    falla('musica: place line %r without a community number', x)
                p = x.find('http')
                if p < 3:
                    falla('musica: place line %r: the web address must begin at character 4 or later', x)
                if len(x.encode('utf-8')) > ANCHO:
                    falla('musica: place line %r is cut at 60 bytes', x)
    else:
        filas += [x.rstrip(' ') for i, x in enumerate(lineas[:f2]) if i != f1]
        leyenda = lineas[f2 + 2:f2 + 10]
        if any(x.startswith('-') or x.startswith('http') for x in lineas[f2 + 1:f2 + 10]):
            falla('dramatico: a legend line begins with "-" or "http"')
        for k, x in enumerate(leyenda[1:], 1):
            if not x.startswith(str(k)):
                falla('dramatico: specialty line %d must begin with its digit', k)
        anterior_centro = False
        for x in lineas[f2 + 8:]:
            if x.startswith('-'):
                cods = ''
                for ch in (x + ' ' * 47)[40:47]:
                    if not ch.isdigit():
                        break
                    cods += ch
                if not cods or any(c not in '1234567' for c in cods):
                    falla('dramatico: centre %r has no specialty codes 1..7 from column 41', x)
                filas.append(x[:25] + leyenda[0][1:])
                filas += ['   esp'] * len(cods)
                if x[25:34].strip():
                    filas.append('Tel. ' + x[25:34].strip())
                anterior_centro = True
            elif x.startswith('http'):
                if not anterior_centro:
                    falla('dramatico: web line %r does not follow a centre', x)
                filas += [x, '']
                anterior_centro = False
    if len(filas) + 2 > MAX_LINEAS_INFORME:
        falla('%s: the arts report would have %d lines, at most %d', arte, len(filas) + 2, MAX_LINEAS_INFORME)
    negritas = sum(1 for x in filas if x.startswith('-'))
    if negritas > MAX_NEGRITAS:
        falla('%s: the arts report would have %d heading lines, at most %d', arte, negritas, MAX_NEGRITAS)
