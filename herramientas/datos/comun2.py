"""Shared helpers of the second data generator: source tables, Latin-1 lines, capacities, language copies."""

import os

IDIOMAS = ('cas', 'catVal', 'galego', 'euskera')


class ErrorFuente(Exception):
    """A source or a generated file breaks a rule; the generator stops and writes nothing."""


def falla(mensaje, *args):
    raise ErrorFuente(mensaje % args if args else mensaje)


def leer_tabla(ruta, columnas_min=1):
    """Rows of a UTF-8 tab-separated table; lines starting with '#' and empty lines are skipped.
    Each row is a list of fields with surrounding blanks removed; missing trailing fields are ''."""
    filas = []
    with open(ruta, encoding='utf-8') as f:
        for n, linea in enumerate(f, 1):
            linea = linea.rstrip('\r\n')
            if not linea.strip() or linea.startswith('#'):
                continue
            campos = [c.strip() for c in linea.split('\t')]
            if len(campos) < columnas_min:
                falla('%s line %d: %d fields, at least %d expected', os.path.basename(ruta), n,
                      len(campos), columnas_min)
            filas.append(campos)
    return filas


def latin1(texto, donde):
    """The Latin-1 bytes of a text; refuses any character outside Latin-1."""
    try:
        return texto.encode('latin-1')
    except UnicodeEncodeError as e:
        falla('%s: character %r is not Latin-1 in %r', donde, texto[e.start], texto)


def bytes_utf8(texto):
    return len(texto.encode('utf-8'))


def cabe(texto, capacidad, donde):
    """Refuse a line longer than the capacity (bytes after conversion to UTF-8)."""
    latin1(texto, donde)
    if bytes_utf8(texto) > capacidad:
        falla('%s: %d bytes after conversion, at most %d: %r', donde, bytes_utf8(texto), capacidad, texto)


def fichero(lineas, donde, capacidad=None):
    """The bytes of a Latin-1 CR LF file made of these lines (each checked)."""
    partes = []
    for i, l in enumerate(lineas, 1):
        if capacidad is not None:
            cabe(l, capacidad, '%s line %d' % (donde, i))
        partes.append(latin1(l, '%s line %d' % (donde, i)))
    return b''.join(p + b'\r\n' for p in partes)


def columnas(texto, ancho):
    """The text padded with blanks to exactly ancho characters (refuses a longer text)."""
    if len(texto) > ancho:
        falla('%r does not fit in %d columns', texto, ancho)
    return texto + ' ' * (ancho - len(texto))


class Contexto:
    """Source tables, shared results of the modules (line numbers, codes) and the first part's files."""

    def __init__(self, fuentes, carpeta_datos):
        self.fuentes = fuentes
        self.carpeta_datos = carpeta_datos
        self.sin_traducir = {}
        self.comun = {}

    def tabla(self, nombre, columnas_min=1):
        return leer_tabla(os.path.join(self.fuentes, nombre), columnas_min)

    def por_idioma(self, fila, primera):
        """A dict language -> text from the four columns starting at index primera."""
        return {idi: fila[primera + k] for k, idi in enumerate(IDIOMAS)}

    def textos(self):
        if 'textos' not in self.comun:
            self.comun['textos'] = {f[0]: self.por_idioma(f, 1) for f in self.tabla('textos.tsv', 5)}
        return self.comun['textos']

    def familias(self):
        """List of 26 dicts: numero, clave, nombre[idioma]."""
        if 'familias' not in self.comun:
            fams = []
            for f in self.tabla('familias.tsv', 6):
                fams.append({'numero': int(f[0]), 'clave': f[1], 'nombre': self.por_idioma(f, 2)})
            if [x['numero'] for x in fams] != list(range(1, 27)):
                falla('familias.tsv: the families must be numbered 1..26 in order')
            claves = [x['clave'] for x in fams]
            if claves != list('123456789ABCDEFGHIJKLMNOPQ'):
                falla('familias.tsv: family keys must be 1..9 then A..Q')
            self.comun['familias'] = fams
        return self.comun['familias']

    def fichero_datos(self, ruta):
        """Lines (Latin-1 decoded, without line ends) of a file of the first part, or None if absent."""
        completa = os.path.join(self.carpeta_datos, ruta)
        if not os.path.exists(completa):
            return None
        with open(completa, 'rb') as f:
            return f.read().decode('latin-1').splitlines()

    def falta_traduccion(self, fichero, idioma, n=1):
        d = self.sin_traducir.setdefault(fichero, {})
        d[idioma] = d.get(idioma, 0) + n

    def glosario(self):
        """Castilian text -> {language: text}, from traducciones.tsv (the translations of the items that the
        content tables give in Castilian only: jobs, modules)."""
        if 'glosario' not in self.comun:
            g = {}
            for f in self.tabla('traducciones.tsv', 4):
                if f[0] in g:
                    falla('traducciones.tsv: %r twice', f[0])
                g[f[0]] = {'cas': f[0], 'catVal': f[1], 'galego': f[2], 'euskera': f[3] if len(f) > 3 else ''}
            self.comun['glosario'] = g
        return self.comun['glosario']

    def traducir(self, texto, idioma, fichero):
        """A Castilian item in another language: the glossary's translation, else the Castilian text (counted
        as untranslated)."""
        if idioma == 'cas':
            return texto
        t = self.glosario().get(texto, {}).get(idioma, '')
        if not t:
            self.falta_traduccion(fichero, idioma)
            return texto
        return t


def por_idioma_con_respaldo(ctx, filas_contenido, clave, fichero):
    """Rows of a content table (title, language, ...) grouped by title: for each language, its row or the
    Castilian row (noted as untranslated)."""
    por = {}
    for f in filas_contenido:
        por.setdefault(f[0], {})[f[1]] = f
    res = {}
    for titulo, d in por.items():
        if 'cas' not in d:
            falla('%s: %r has no Castilian row', fichero, titulo)
        for idi in d:
            if idi not in IDIOMAS:
                falla('%s: unknown language %r for %r', fichero, idi, titulo)
        res[titulo] = {}
        for idi in IDIOMAS:
            if idi in d:
                res[titulo][idi] = d[idi]
            else:
                f = list(d['cas'])
                for k in (2, 3):
                    f[k] = ' | '.join(ctx.traducir(x.strip(), idi, fichero) for x in f[k].split('|') if x.strip())
                res[titulo][idi] = f
    return res


def _firma(nombre, linea):
    """The part of a line that must be the same in every language copy (markers, codes, numbers)."""
    if nombre in ('fp2', 'fpba'):
        return linea[:2] if linea[:2] in ('-|', '-!') else linea[:1] == '-'
    if nombre == 'cuesgm':
        return linea[:2] if linea[:2].isdigit() else ''
    if nombre == 'certifica':
        return linea[:2] if linea[1:2] == '-' else linea[:1]
    if nombre == 'certificah':
        return linea[:7] if linea[3:6].strip().isdigit() else linea[:1]
    if nombre == 'fracortas':
        return linea[:10]
    if nombre == 'fralargas':
        return linea[115:]
    if nombre in ('artesplas', 'musica', 'danza', 'dramatico'):
        return linea[:2] if linea[:2] in ('f1', 'f2') else ''
    return ''


def _lugares_artes(nombre, lineas):
    """The place lines of an arts file (after the specialties), which hold no translated text but the
    community names of the dance list."""
    marcas = [i for i, l in enumerate(lineas) if l[:2] == ('f1' if nombre == 'artesplas' else 'f2')]
    if not marcas:
        return []
    desde = marcas[0] + (18 if nombre == 'artesplas' else 11 if nombre == 'dramatico' else 1)
    res = lineas[desde:]
    if nombre == 'danza':
        res = [l.split(' - ', 1)[-1] for l in res]
    return res


def comprobar_copias(salida):
    """The four copies of a per-language file have the same line count, and the same markers, headers and code
    columns on every line."""
    nombres = {}
    for ruta in salida:
        partes = ruta.split('/')
        if len(partes) == 2 and partes[0] in IDIOMAS:
            nombres.setdefault(partes[1], {})[partes[0]] = salida[ruta].count(b'\r\n')
    for nombre, cuentas in nombres.items():
        if set(cuentas) != set(IDIOMAS):
            falla('%s: missing in %s', nombre, ', '.join(sorted(set(IDIOMAS) - set(cuentas))))
        if len(set(cuentas.values())) != 1:
            falla('%s: the language copies differ in line count: %s', nombre, cuentas)
        copias = {i: salida[i + '/' + nombre].decode('latin-1').split('\r\n') for i in IDIOMAS}
        for n, lineas in enumerate(zip(*(copias[i] for i in IDIOMAS)), 1):
            firmas = {_firma(nombre, l) for l in lineas}
            if len(firmas) != 1:
                falla('%s line %d: the language copies differ in markers or codes: %s', nombre, n,
                      sorted(map(str, firmas)))
        if nombre in ('artesplas', 'musica', 'danza', 'dramatico'):
            lugares = {i: _lugares_artes(nombre, copias[i]) for i in IDIOMAS}
            if any(lugares[i] != lugares['cas'] for i in IDIOMAS):
                falla('%s: the centres differ between the language copies', nombre)


def pdf_sobrantes(carpeta_datos, salida):
    """PDF files in the data folder's "pdf" tree that the generator does not make."""
    sobran = []
    for sub in ('pdf', 'pdf/est'):
        d = os.path.join(carpeta_datos, sub)
        if os.path.isdir(d):
            for n in sorted(os.listdir(d)):
                r = sub + '/' + n
                if os.path.isfile(os.path.join(d, n)) and r not in salida:
                    sobran.append(r)
    return sobran
