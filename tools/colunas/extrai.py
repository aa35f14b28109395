#!/usr/bin/env python3
"""Extracts the column declarations of a set of markdown documents into the list the schema test reads.

    tools/colunas/extrai.py [--partes 3,4] DOCUMENTO.md ... > tests/schema/colunas_declaradas.txt

A document is cut at its numbered level-one headings ("# Word N.M: title"); only the sections whose first number
is in --partes are read (a document without such headings is read whole). Within a section a column is declared by
  - a row of a markdown table whose header has a "Column"/"Name" cell and a "Type"/"Definition" cell (the table
    is the header's "Table" cell, or the last bold `NAME` line above it);
  - a cell of a "Columns added ..." table: "NAME type; NAME type; ...";
  - a paragraph that begins with a bold `TABLE` (or `TABLE.COLUMN`) name: every "`NAME` TYPE" in it.
The output has one line per column, "TABLE|COLUMN|TYPE|NOT NULL|DEFAULT", where TYPE is the widest of the
declarations found for the column (a domain name stands for its own type), NOT NULL is "S" when a declaration
says so, and DEFAULT the one default the declarations give ("" when none or when they differ).
Lines the reader cannot place go to standard error.
"""
import argparse
import re
import sys
from collections import defaultdict

DOMINIOS = {
    "DOVALOR": ("DOUBLE", 0, 0),
    "DOCEP": ("VARCHAR", 9, 0),
    "DOTELEFONE": ("?", 0, 0),
    "DOCODIGOPRODUTO": ("VARCHAR", 11, 0),
    "DOTIPOLANCAMENTO": ("?", 0, 0),
    "DOCONTACONTABIL": ("?", 0, 0),
    "DOCPFCNPJ": ("VARCHAR", 18, 0),
}

TIPO = re.compile(
    r"""^\s*(?P<tipo>
        (?:VARCHAR|CHARACTER\s+VARYING|CHAR|CHARACTER)\s*\(\s*\d+\s*\)
      | (?:NUMERIC|DECIMAL)\s*\(\s*\d+\s*(?:,\s*\d+\s*)?\)
      | DOUBLE\s+PRECISION | BIGINT | INTEGER | SMALLINT | FLOAT | TIMESTAMP | DATE\b | TIME\b
      | BLOB(?:\s+SUB_TYPE\s+(?:\w+))?(?:\s+SEGMENT\s+SIZE\s+\d+)?
      | DOVALOR | DOCEP | DOTELEFONE | DOCODIGOPRODUTO | DOTIPOLANCAMENTO | DOCONTACONTABIL | DOCPFCNPJ
      | "?date"?(?=\s*(?:$|[,;|(]|NOT|DEFAULT)) )
    (?P<resto>.*)$""",
    re.I | re.X,
)
NOME = r"[A-Za-z_][A-Za-z0-9_$]*"


def tipo_de(texto):
    """(kind, length, scale, not null, default, rest) of a definition text, or None."""
    m = TIPO.match(texto)
    if not m:
        return None
    t = re.sub(r"\s+", " ", m.group("tipo").upper().strip().strip('"'))
    resto = m.group("resto")
    if t in DOMINIOS:
        tipo = (t,) + DOMINIOS[t][1:]
    elif t.startswith(("VARCHAR", "CHARACTER VARYING")):
        tipo = ("VARCHAR", int(re.search(r"\d+", t).group()), 0)
    elif t.startswith(("CHAR", "CHARACTER")):
        tipo = ("CHAR", int(re.search(r"\d+", t).group()), 0)
    elif t.startswith(("NUMERIC", "DECIMAL")):
        n = [int(x) for x in re.findall(r"\d+", t)]
        tipo = ("NUMERIC", n[0], n[1] if len(n) > 1 else 0)
    elif t == "DOUBLE PRECISION":
        tipo = ("DOUBLE", 0, 0)
    elif t.startswith("BLOB"):
        tipo = ("BLOB TEXT" if re.search(r"SUB_TYPE\s+(TEXT|1)\b", t) else "BLOB", 0, 0)
    elif t in ("DATE", "TIMESTAMP"):
        tipo = ("TIMESTAMP", 0, 0)     # a date column is a TIMESTAMP in dialect 3 and a DATE (the same) in 1
    else:
        tipo = (t, 0, 0)
    # the clauses up to the end of the definition (a ";" or "|" ends it; a parenthesis starts a remark)
    corpo = re.split(r"[;|]|\s\(|,\s", resto, maxsplit=1)[0]
    nulo = bool(re.search(r"\bNOT\s+NULL\b", corpo, re.I))
    d = re.search(r"\bDEFAULT\s+('(?:[^']|'')*'|-?[0-9.]+|CURRENT_TIMESTAMP|\"now\"|NOW)", resto, re.I)
    padrao = d.group(1) if d else ""
    if padrao.upper() in ('"NOW"', "NOW", "'NOW'"):
        padrao = "CURRENT_TIMESTAMP"
    return tipo + (nulo, padrao)


def limpa(nome):
    return nome.strip().strip("`").strip()


def celulas(linha):
    return [c.strip() for c in linha.strip().strip("|").split("|")]


def secoes(texto, partes):
    cabecas = list(re.finditer(r"^# \w+ (\d+)\.(\d+):.*$", texto, re.M))
    if not cabecas:
        yield "?", texto
        return
    for i, c in enumerate(cabecas):
        if c.group(1) in partes:
            fim = cabecas[i + 1].start() if i + 1 < len(cabecas) else len(texto)
            yield c.group(1) + "." + c.group(2), texto[c.start():fim]


class Coletor:
    def __init__(self):
        self.decl = defaultdict(list)      # (table, column) -> [(kind, len, scale, notnull, default, where)]
        self.recusas = []

    def junta(self, tabela, coluna, definicao, onde):
        tabela, coluna = limpa(tabela).upper(), limpa(coluna).upper()
        if not re.fullmatch(NOME, tabela) or not re.fullmatch(NOME, coluna):
            self.recusas.append(f"{onde}: {tabela}.{coluna}: {definicao[:60]}")
            return False
        t = tipo_de(definicao)
        if not t:
            self.recusas.append(f"{onde}: {tabela}.{coluna}: {definicao[:60]}")
            return False
        if re.search(r"[A-Z]N[A-Z]", coluna) and "PAIRN" in coluna or "PAINSSN" in coluna:
            return False        # "PAIRnCLASSE": a bracket's name pattern, transcribed above
        self.decl[(tabela, coluna)].append(t + (onde,))
        return True

    def lista(self, tabela, texto, onde):
        """'NAME type; NAME type ...' (also with commas between the definitions)."""
        for parte in re.split(r";\s*", texto):
            # "then DOVALOR columns A, B, C"
            if (v := re.match(r"\s*then (\w+) columns (.*)$", parte)):
                for nome in re.split(r",\s*", v.group(2)):
                    self.junta(tabela, nome, v.group(1), onde)
                continue
            m = re.match(r"\s*(?:`)?(" + NOME + r")(?:`)?\s+(.*)$", parte)
            if m and tipo_de(m.group(2)):
                self.junta(tabela, m.group(1), m.group(2), onde)


TABELA_LINHA = re.compile(
    r"^(?:- )?(?:\*\*`(" + NOME + r")(?:\.(" + NOME + r"))?`\*\*|\*\*([A-Z][A-Z0-9_]*[0-9][A-Z0-9_]*)\*\*"
    r"|Table `(" + NOME + r")`|`([A-Z][A-Z0-9_]*[0-9][A-Z0-9_]*)` \()")
NAO_COLUNAS = set(DOMINIOS) | {"DOCPFCNPJ", "DATE", "TIMESTAMP", "INTEGER", "SMALLINT", "VARCHAR"}


def le(colet, onde, texto):
    tabela = None          # the table the lines below declare
    cabeca = None          # header cells of the markdown table being read
    da_linha = None        # the table named by the last row of a table with a "Table" cell
    linhas = texto.split("\n")
    i = 0
    while i < len(linhas):
        l = linhas[i]
        if l.startswith("|"):
            c = celulas(l)
            if i + 1 < len(linhas) and re.match(r"^\|\s*:?-", linhas[i + 1]):
                cabeca = [x.lower() for x in c]
                da_linha = None
                i += 2
                continue
            if cabeca:
                da_linha = trata_linha(colet, onde, cabeca, c, tabela, da_linha)
            i += 1
            continue
        cabeca = None
        m = TABELA_LINHA.match(l)
        if m:
            tabela = (m.group(1) or m.group(3) or m.group(4) or m.group(5)).upper()
            if m.group(2):
                colet.junta(tabela, m.group(2), l[m.end():].lstrip(": "), onde)
            else:
                # the paragraph itself: "`NAME` TYPE" pairs
                for p in re.finditer(r"`(" + NOME + r")`\s+([A-Za-z\"][^`;]*)", l):
                    nome = p.group(1).upper()
                    if nome != tabela and nome not in NAO_COLUNAS and tipo_de(p.group(2)):
                        colet.junta(tabela, nome, p.group(2), onde)
        elif (m := re.match(r"^Columns? added (?:by `\w+` )?to `([A-Z][A-Z0-9_]*[0-9][A-Z0-9_]*|EA)`[^:]*:?\s*$|"
                            r"^Columns? added to `([A-Z][A-Z0-9_]*[0-9][A-Z0-9_]*|EA)` \([^)]*\) by `\w+`[^:]*:\s*$", l)):
            tabela = (m.group(1) or m.group(2)).upper()
        elif l.startswith("Columns added by `") and re.search(r"\b[A-Z][A-Z0-9_]*[0-9][A-Z0-9_]*\.[A-Z]", l):
            # "TABLE.COLUMN type; COLUMN type; TABLE.COLUMN type and TABLE.COLUMN type"
            corrente = None
            for parte in re.split(r";\s*|,\s+(?=[A-Z])|\s+and\s+", l.split(":", 1)[1]):
                m = re.match(r"\s*(?:([A-Z][A-Z0-9_]*[0-9][A-Z0-9_]*)\.)?(" + NOME + r")\s+(.*)$", parte)
                if m and tipo_de(m.group(3)):
                    corrente = m.group(1) or corrente
                    if corrente:
                        colet.junta(corrente, m.group(2), m.group(3), onde)
        elif re.search(r"`" + NOME + r"`\s+(VARCHAR|INTEGER|SMALLINT|DOVALOR|DOUBLE|TIMESTAMP|NUMERIC|BLOB)", l):
            colet.recusas.append(f"{onde}: prose: {l[:160]}")
        i += 1


def primeiro_nome(celula):
    m = re.search(NOME, celula.replace("`", ""))
    return m.group(0).upper() if m else None


def trata_linha(colet, onde, cabeca, c, tabela, da_linha):
    def idx(*prefixos):
        for j, h in enumerate(cabeca):
            if any(h.startswith(p) for p in prefixos):
                return j
        return None
    if idx("parameter", "direction", "argument", "operation", "trigger", "procedure", "variable") is not None:
        return da_linha
    it = idx("table")
    tab = tabela
    if it is not None and it < len(c):
        tab = primeiro_nome(c[it]) if c[it] else da_linha
        da_linha = tab
    ilista = next((j for j, h in enumerate(cabeca) if h.startswith("columns")), None)
    if ilista is not None and ilista < len(c):
        m = re.search(r"\bto (?:the )?`?([A-Z][A-Z0-9_]+)`?", cabeca[ilista], re.I)
        alvo = m.group(1).upper() if m else tab
        if alvo:
            colet.lista(alvo, c[ilista], onde)
        return da_linha
    ic = idx("column", "name", "campo")
    iy = idx("type", "definition", "tipo")
    if ic is None or iy is None or ic >= len(c) or iy >= len(c) or not tab:
        return da_linha
    m = re.match(r"^`?(" + NOME + r")`?", c[ic])
    if m:
        colet.junta(tab, m.group(1), c[iy], onde)
    return da_linha


def mais_larga(ds):
    """The widest declaration that holds every other one's values, as a type text. A domain whose width the
    documents do not give stands alone; text wins over a number and keeps the longest text."""
    tipos = {d[0] for d in ds}
    sem_largura = sorted(t for t in tipos if t in DOMINIOS and DOMINIOS[t][0] == "?")
    if sem_largura:
        outros = tipos - set(sem_largura)
        return sem_largura[0] if not outros else "?" + ",".join(sorted(tipos))
    def base(t):
        return DOMINIOS[t][0] if t in DOMINIOS else t
    bases = {base(t) for t in tipos}
    if "BLOB TEXT" in bases:
        return "BLOB SUB_TYPE TEXT"
    if "BLOB" in bases:
        return "BLOB"
    if bases & {"VARCHAR", "CHAR"}:
        n = max(d[1] for d in ds if base(d[0]) in ("VARCHAR", "CHAR"))
        dom = [d[0] for d in ds if d[0] in DOMINIOS]
        if len(tipos) == 1 and dom:
            return dom[0]
        return f"VARCHAR({n})"
    if bases <= {"TIMESTAMP"}:
        return "TIMESTAMP"
    if bases <= {"TIME"}:
        return "TIME"
    if bases & {"TIMESTAMP", "TIME"}:
        return "?" + ",".join(sorted(tipos))
    if tipos == {"DOVALOR"}:
        return "DOVALOR"
    if bases == {"FLOAT"}:
        return "FLOAT"
    if bases & {"DOUBLE", "FLOAT"}:
        return "DOUBLE PRECISION"
    if "NUMERIC" in bases:
        nums = [d for d in ds if d[0] == "NUMERIC"]
        s = max(d[2] for d in nums)
        inteiros = max(d[1] - d[2] for d in nums)
        inteiros = max([inteiros] + [{"SMALLINT": 5, "INTEGER": 10, "BIGINT": 19}.get(t, 0) for t in bases])
        return f"NUMERIC({min(18, inteiros + s)},{s})"
    for t in ("BIGINT", "INTEGER", "SMALLINT"):
        if t in bases:
            return t
    return "?" + ",".join(sorted(tipos))


# Declarations the documents give in running prose, transcribed: "TABLE|COLUMN|definition" (the columns scripts
# retype give their final type).
TRANSCRITAS = """
AUGC72ID|IDDIAS|INTEGER NOT NULL
AUGC72ID|SIGLA|VARCHAR(20)
AUGC72ID|TAXA|DOUBLE PRECISION
AUGC72ID|TARIFA|DOUBLE PRECISION
AUGC72ID|DIASREEMBOLSO|INTEGER
AUGC72ID|DIASEMANAREEMBOLSO|VARCHAR(1)
AUGC72ID|CXCONTA|VARCHAR(6)
AUGC72ID|CXCONTACREDITO|VARCHAR(6)
AUGC72ID|SIGLADIARIO|VARCHAR(20)
AUGC72ID|PDIARIO|VARCHAR(1)
AUGC72ID|DESCDIARIO|VARCHAR(100)
AUGC72ID|CODIGOBANCO|VARCHAR(3)
AUGC72ID|CDIARIO|VARCHAR(1)
AUGC72ID|IMPRIMEBOLETO|VARCHAR(1)
AUGC72ID|IDTIPOPAG|INTEGER
AUGC72ID|BACODIGO|INTEGER
ACRC50FA01|ID|VARCHAR(1)
ACRC50FAIT|ID|VARCHAR(1)
ACEM16CT|CTSTATUS|VARCHAR(1)
ACEM16CT|CTPOSICIONAMENTO|VARCHAR(30)
ACEM16CTDT|CTDTOBS|VARCHAR(300)
ACEM16CTDT|CTDTSTATUS|VARCHAR(1)
ACEC11LP|RACODIGOSUBRAMO|VARCHAR(33)
ACEM14VL|VLQTDVOLUME|DOVALOR
AUGC02HL|HLLOCAL|VARCHAR(2)
ACEC11CP|PRCODIGONOVO|VARCHAR(11)
ACEC11CP|PRCODIGOPAI|VARCHAR(11)
EAMDFE|MDFEUF|VARCHAR(2)
EACTE|CTEUF|VARCHAR(300)
CADCOM|COD_CLI|VARCHAR(5) NOT NULL
CADCOM|SEQUENCIA|INTEGER NOT NULL
CADCOM|VENDEDOT|VARCHAR(5)
CADCOM|DATA_SOLICITADA|TIMESTAMP
CADCOM|HORA_SOLICITADA|TIMESTAMP
CADCOM|DATA_VISITA|TIMESTAMP
CADCOM|HORA_VISITA|TIMESTAMP
CADCOM|TIPO_CONTATO|VARCHAR(20)
CADCOM|PESSOA_CONTATO|VARCHAR(50)
CADCOM|RESUMIDA|VARCHAR(100)
CADCOM|OBSERVACAO|VARCHAR(800)
CADCOM|CONTRATO|INTEGER
AFVC0901|OFICMSSUBSTREDTIPO|VARCHAR(1)
ACEC11BL|LECODIGO|VARCHAR(3)
EA|REINF|VARCHAR(1)
ACEM14MT|MTUSUARIO|VARCHAR(30) DEFAULT 'SYSDBA' NOT NULL
AUGC1601|FRETEVALOR|DOUBLE PRECISION
AUGC1601|FRETETIPO|VARCHAR(1)
ALFM2001|CODIGO_MSG|VARCHAR(3)
ADEC01DEIT|DEITQUANTIDADEVENDIDA|DOUBLE PRECISION
ACEC11DA|DADESCRICAO|VARCHAR(1000)
ALFM2001|CODIGO_CONTABIL|INTEGER
ACVC03TC|TCREMESSA|INTEGER
ACVC03TC|TCREMESSADATAEMISSAO|TIMESTAMP
ACVC03TC|TCREMESSAHORAEMISSAO|TIMESTAMP
ACVC03TC|TCDATAENTREGA|TIMESTAMP
ALFM2001|ESPECIE|VARCHAR(3)
AATC05AC|ACNUMEROCONTRATO|VARCHAR(50)
AATC05AC|ACOBJETO|VARCHAR(300)
ACVC03TC|TCPARTICVALORTOTAL|DOVALOR
ACVC03TC|TCFRETEVALORPESO|DOVALOR
ACVC03TC|TCFRETEPARTICPERCENTUAL|DOVALOR
ACVC03TC|TCFRETEMINIMO|DOVALOR
ACVC05TO|TOVALORPAGO|DOVALOR
ADEC01DE|DEREFERENCIADOCUMENTO|VARCHAR(6)
ADEC01DE|DEREFERENCIASERIE|VARCHAR(2)
AVEC8501|VEREFERENCIADOCUMENTO|VARCHAR(6)
AVEC8501|VEREFERENCIASERIE|VARCHAR(2)
AUGC0501|FPLACA|VARCHAR(10)
ACEC1201|CODIGO|VARCHAR(3)
ACEC1401|CODIGO|VARCHAR(3)
AFVT0101|CODIGO|VARCHAR(2)
AVEC8501|NUMERO_PEDIDO|VARCHAR(20)
AVEC8501|OPCODIGO|INTEGER
AUGC0301|CODIGO_CLIENTE|VARCHAR(5)
AUGC0501|FCOD|VARCHAR(5)
AUGC0901|CODIGO_BANCO|VARCHAR(3)
ACRC5001|NUMERO_DOCUMENTO|VARCHAR(6)
ACRC5001|SEQUENCIA|DOUBLE PRECISION
ACRC5001|CODIGO_FILIAL|VARCHAR(2)
ACPC6001|NUMERO_DOCUMENTO|VARCHAR(7)
ACPC6001|SEQUENCIA_DOCUMENTO|VARCHAR(2)
ACPC6001|LOCAL|VARCHAR(1)
ACOC8001|NUMERO_PEDIDO|INTEGER
ACEM14MC|MCSEQUENCIA|INTEGER
AUGC20EV|EVCODIGO|INTEGER
AUGC3701|ANCODIGO|INTEGER
AFVC1201|CODIGO|DOUBLE PRECISION
"""

# The two widenings of whole sets of columns give their target widths (the entries they pass over where the column
# is missing are left out): the columns of an order number hold 20
# characters, those of a due-date table code 5.
NUMERO_PEDIDO = """AVEC8501.NUMERO_PEDIDO AVEC8501.VECODIGODESTINO AVEC8501.VECODIGOPENDENCIA AVEC8501.VEPROPOSTA
AVEC85IT.NUMERO_PEDIDO AVEC85IT.VEPEDIDOORIGEM AVEC85LX.NUMERO_PEDIDO AVEC85LX.VECODIGOPENDENCIA AVEC85VO.VECODIGO
AATC01AA.VECODIGO AATC01AO.VECODIGO AATC01AO.VECODIGODEVOLUCAO AATC01AO.VECODIGOSERVICO AATC01AP.VECODIGO
AATC01AQ.VECODIGO AATC05AC.VECODIGOPADRAO AATC05AC.ACPEDIDO ACEM1401.COD_PEDIDO ACEM1401.VECODIGOIMPORTADO
ACEM14IT.VECODIGO ACEM14IT.VECODIGOIMPORTADO ACEMAUX1.VECODIGO ACOC8001.VECODIGO ACRC50CREN.VECODIGO
ADEC01DE.VECODIGO AGPC10OP.VECODIGO AGPC10OPIT.OPITVECODIGO AUGC34MA.VECODIGO
AUGC50NS.VECODIGO AVEC85ITRA.VECODIGOORIGEM AVEC85ITRA.VECODIGODESTINO AVEC85VEME.VECODIGO ACRC5001.PEDIDO"""
TABELA_VENCIMENTO = """AFVT0101.CODIGO AFVT01TVDF.TVCODIGO ACEM1401.TAB_VENC AUGC0301.TABELA_VENCIMENTO AUGC03CLTV.TVCODIGO
ACRC5001.TVCODIGO AUGC0901TV.TVCODIGO AVEC85LX.TVCODIGO AVEC8501.TABELA_VENCIMENTO ACXC9001.TVCODIGO
ACPC6001.TVCODIGO ADEC01DE.TVCODIGO ACLC01LI.TVCODIGO ACVC02TT.TVCODIGO ACVC04TN.TVCODIGO AATC01AO.TVCODIGO
ACEC11PX.TVCODIGO ACEMAUX1.TVCODIGO EAGNRE.TVCODIGO AATC05AC.TVCODIGO ACOC8001CO.TVCODIGO
ACOC8001.CONDICAO_PAGAMENTO AFVT01AG.TVCODIGO ACXM80MV.TVCODIGO AUGC0501.TVCODIGO AATC11AJ.TVCODIGO"""


def transcritas(colet):
    # the processed company's income-tax and social-security brackets
    for n in range(1, 9):
        for c in ("CLASSE", "DEDUCAO", "ALIQUOTA"):
            colet.junta("AUGC01PA", f"PAIR{n:02d}{c}", "DOVALOR", "texto")
    for n in range(1, 5):
        for c in ("TABELA", "ALIQUOTA", "IR"):
            colet.junta("AUGC01PA", f"PAINSS{n:02d}{c}", "DOVALOR", "texto")
    for l in TRANSCRITAS.strip().splitlines():
        t, c, d = l.split("|")
        colet.junta(t, c, d, "texto")
    for lista, n in ((NUMERO_PEDIDO, 20), (TABELA_VENCIMENTO, 5)):
        for tc in lista.split():
            t, c = tc.split(".")
            colet.junta(t, c, f"VARCHAR({n})", "largura")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--partes", default="3,4")
    ap.add_argument("--onde", action="store_true", help="add the sections that declare each column")
    ap.add_argument("documentos", nargs="+")
    a = ap.parse_args()
    colet = Coletor()
    partes = set(a.partes.split(","))
    for doc in a.documentos:
        texto = open(doc, encoding="utf-8").read()
        for onde, s in secoes(texto, partes):
            le(colet, onde, s)
    transcritas(colet)
    for r in colet.recusas:
        print("?", r, file=sys.stderr)
    for (t, c) in sorted(colet.decl):
        ds = colet.decl[(t, c)]
        nulo = "S" if any(d[3] for d in ds) else ""
        padroes = {d[4] for d in ds if d[4]}
        padrao = padroes.pop() if len(padroes) == 1 else ""
        linha = f"{t}|{c}|{mais_larga(ds)}|{nulo}|{padrao}"
        if a.onde:
            linha += "|" + ",".join(sorted({d[5] for d in ds}))
        print(linha)


if __name__ == "__main__":
    main()
