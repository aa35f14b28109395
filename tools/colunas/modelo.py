#!/usr/bin/env python3
"""Writes the new database's tables as the schema's model (src/schema/upgrade/AlinhamentoModelo.cpp): for each
table its primary key, the rights PUBLIC, SYSDBA and SYSTEMUSER hold on it and its columns with their types,
NOT NULL, domain and default, from a new database of each dialect.

    scripts/newdb /tmp/novo1.fdb --dialect 1 && scripts/newdb /tmp/novo3.fdb --dialect 3 &&
        tools/colunas/modelo.py /tmp/novo1.fdb /tmp/novo3.fdb > src/schema/upgrade/AlinhamentoModelo.cpp

The column types are coded: Vn VARCHAR(n), Cn CHAR(n), S SMALLINT, I INTEGER, B BIGINT, Np.s NUMERIC(p,s), F FLOAT,
D DOUBLE PRECISION, A DATE, H TIME, T TIMESTAMP, X a text blob, Y another blob; "!" after the code: NOT NULL. Then,
each after a blank: "@DOMAIN" the column's domain, "@1DOMAIN" the domain in dialect 1 only (the column-adding
operation gives dialect 3 the domain's plain type); "=VALUE" the column's own default, {NOW} for the current moment
("now" in dialect 1, CURRENT_TIMESTAMP in dialect 3). The tables, keys, rights and types are those of the dialect 3
database; the two must agree on them.
"""
import subprocess
import sys
from collections import defaultdict

CONSULTAS = {
    "colunas": """
select trim(rf.rdb$relation_name) || '|' || trim(rf.rdb$field_name) || '|' || f.rdb$field_type || '|' ||
       coalesce(f.rdb$character_length, 0) || '|' || coalesce(f.rdb$field_scale, 0) || '|' ||
       coalesce(f.rdb$field_precision, 0) || '|' || coalesce(f.rdb$field_sub_type, 0) || '|' ||
       coalesce(rf.rdb$null_flag, f.rdb$null_flag, 0) || '|' || rf.rdb$field_position || '|' ||
       trim(rf.rdb$field_source) || '|' ||
       coalesce(cast(rf.rdb$default_source as varchar(300)),
                case when rf.rdb$field_source starting with 'RDB$' then cast(f.rdb$default_source as varchar(300)) end,
                '')
from rdb$relation_fields rf join rdb$fields f on f.rdb$field_name = rf.rdb$field_source
join rdb$relations r on r.rdb$relation_name = rf.rdb$relation_name
where coalesce(r.rdb$system_flag, 0) = 0 and r.rdb$view_blr is null;""",
    "chaves": """
select trim(c.rdb$relation_name) || '|' || trim(c.rdb$constraint_name) || '|' || trim(s.rdb$field_name) || '|' ||
       s.rdb$field_position
from rdb$relation_constraints c join rdb$index_segments s on s.rdb$index_name = c.rdb$index_name
where c.rdb$constraint_type = 'PRIMARY KEY';""",
    "direitos": """
select distinct trim(rdb$relation_name) || '|' || trim(rdb$user) || '|' || trim(rdb$privilege) from rdb$user_privileges
where rdb$user in ('PUBLIC', 'SYSDBA', 'SYSTEMUSER') and rdb$object_type = 0 and rdb$privilege in ('S', 'I', 'U', 'D', 'R');""",
}


def consulta(banco, sql):
    r = subprocess.run(["isql-fb", "-user", "SYSDBA", "-q", banco], input="set heading off;\n" + sql,
                       capture_output=True, text=True, encoding="latin-1", check=True)
    return [l.strip().split("|") for l in r.stdout.splitlines() if "|" in l]


def codigo(tipo, tamanho, escala, precisao, subtipo):
    if tipo in (7, 8, 16) and (escala < 0 or subtipo in (1, 2)):
        return f"N{precisao}.{-escala}"
    return {7: "S", 8: "I", 16: "B", 10: "F", 27: "D", 12: "A", 13: "H", 35: "T",
            37: f"V{tamanho}", 14: f"C{tamanho}", 261: "X" if subtipo == 1 else "Y"}[tipo]


def padrao(texto):
    """A default in one form: the value alone, the current moment as {NOW}."""
    v = " ".join(texto.split())
    if v[:7].upper() == "DEFAULT":
        v = v[7:].strip()
    return "{NOW}" if v.upper() in ('"NOW"', "CURRENT_TIMESTAMP") else v


def colunas_de(banco):
    """Each column: (position, code, domain, own default), by table and column."""
    r = defaultdict(dict)
    for t, c, tipo, tam, esc, prec, sub, nulo, pos, fonte, pad in consulta(banco, CONSULTAS["colunas"]):
        cod = codigo(int(tipo), int(tam), int(esc), int(prec), int(sub)) + ("!" if nulo == "1" else "")
        r[t][c] = (int(pos), cod, "" if fonte.startswith("RDB$") else fonte, padrao(pad))
    return r


def main():
    banco1, banco = sys.argv[1], sys.argv[2]
    d1, d3 = colunas_de(banco1), colunas_de(banco)
    colunas = defaultdict(list)
    erros = []
    for t in d3:
        for c, (pos, cod, dom, pad) in d3[t].items():
            outro = d1.get(t, {}).get(c)
            if outro is None:
                erros.append(f"{t}.{c}: only in dialect 3")
                continue
            _, cod1, dom1, pad1 = outro
            if cod1 != cod or pad1 != pad:
                erros.append(f"{t}.{c}: {cod1} ={pad1} in dialect 1, {cod} ={pad} in dialect 3")
            if dom1 == dom:
                forma = f" @{dom}" if dom else ""
            elif not dom:
                forma = f" @1{dom1}"
            else:
                erros.append(f"{t}.{c}: domain {dom1} in dialect 1, {dom} in dialect 3")
                forma = ""
            colunas[t].append((pos, f"{c} {cod}{forma}" + (f" ={pad}" if pad else "")))
    erros += [f"{t}.{c}: only in dialect 1" for t in d1 for c in d1[t] if c not in d3.get(t, {})]
    if erros:
        sys.exit("the two databases differ:\n" + "\n".join(erros))
    chaves = {}
    for t, nome, c, pos in consulta(banco, CONSULTAS["chaves"]):
        chaves.setdefault(t, [nome, []])[1].append((int(pos), c))
    direitos = defaultdict(lambda: defaultdict(set))
    for t, quem, p in consulta(banco, CONSULTAS["direitos"]):
        direitos[t][quem].add(p)
    print("// The tables of a new database as the schema's model: their primary keys, the rights PUBLIC, SYSDBA and")
    print("// SYSTEMUSER hold on them and their columns (codes in Alinhamento.h). Written by tools/colunas/modelo.py")
    print("// from a new database of each dialect.")
    print('#include "Alinhamento.h"')
    print()
    print("namespace schema {")
    print()
    print("const std::vector<TabelaModelo>& ModeloNovoBanco()")
    print("{")
    print("    static const std::vector<TabelaModelo> modelo = {")
    for t in sorted(colunas):
        nome, partes = chaves.get(t, ["", []])
        if nome.startswith("INTEG_"):
            nome = ""              # an unnamed key: its columns are what counts
        chave = ",".join(c for _, c in sorted(partes))
        dir_ = " ".join(q + ":" + "".join(sorted(p)) for q, p in sorted(direitos.get(t, {}).items()))
        cols = [c for _, c in sorted(colunas[t])]
        print(f'        {{"{t}", "{nome}", "{chave}", "{dir_}",')
        linhas = [""]
        for c in cols:       # lines of about a hundred characters
            if linhas[-1] and len(linhas[-1]) + len(c) > 100:
                linhas.append("")
            linhas[-1] += (";" if linhas[-1] else "") + c
        for i, l in enumerate(linhas):
            fim = "}," if i == len(linhas) - 1 else ""
            print(f'         "{l}{";" if fim == "" else ""}"{fim}')
    print("    };")
    print("    return modelo;")
    print("}")
    print()
    print("} // namespace schema")


if __name__ == "__main__":
    main()
