// The kind's definition applied to the search window: the fields, the catalogue, the session pieces of the
// conditions and the kind's settings.
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "core/uPedidoVendaAberto.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"
#include "platform/siblings/Siblings.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Edits.h"
#include "platform/ui/StatusPanels.h"
#include "search/uPesquisaGeral.h"
#include <QDateTime>
#include <QLabel>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <QChar>
#include <QObject>
#include <QVariantList>
#include <vector>
#include <string>
#include <exception>
#include <memory>
#include <QStringLiteral>

namespace {

// Without a data module the answer is an empty string, so a test such as == "T" fails while one
// such as != "C" succeeds.
QString ParamRegra(const QString& campo) { return dmGlobal ? dmGlobal->ParamEmpresa(campo).trimmed() : QString(); }

// Gives 0 when there is no data module, no open company query, no PACODIGO field or no number in
// it; the PROC piece takes 0 as "no company" and adds nothing.
int CodigoProc()
{
    if (!dmGlobal || !dmGlobal->quEmpProc.Active())
        return 0;
    db::Field* f = dmGlobal->quEmpProc.FindField("PACODIGO");
    return f ? f->AsString().trimmed().toInt() : 0;
}

// Stock of a lot, counting only rows with status D: movement E adds, S and B subtract. Entries of
// 10 with an S of 3 and a B of 2 give 5. The alias num is part of the text, so a statement that
// uses another alias has to replace it.
const char* const balanco =
    "Sum(  case when (num.nsstatus = 'D' and num.nsMovimento = 'E') then (num.nsQuantidade) else (0) end) - Sum(  case "
    "when (num.nsstatus = 'D' and num.nsMovimento in('S', 'B')) then (num.nsQuantidade) else (0) end)";

bool VencimentoEspecifico() { return ParamRegra("UGNSESPECIFICO") == "V" || ParamRegra("UGNSESPECIFICO") == "1"; }

// Joins up to three optional pieces (positive balance, expiry, the caller's extra condition) into
// one complete where clause, or gives an empty string when none applies. With the first two off
// and an extra of "x = 1" the result is "where (1=1) and (x = 1)".
QString CondicaoLote()
{
    QString cond;
    // The balance runs in a correlated subquery: renaming num to n1 makes the sums read the inner
    // rows, while NUM still names the lot of the outer row. An unset option also lands here, as
    // only "C" drops the check.
    if (ParamRegra("PRAPLICACAO") != "C")
        cond = " Where  (SELECT " + QString(balanco).replace("num", "n1") +
               " FROM AUGC50NS N1 WHERE N1.PRCODIGO=NUM.PRCODIGO AND N1.NSNUMERO=NUM.NSNUMERO)  > 0  ";
    if (VencimentoEspecifico()) {
        // without the balance piece the expiry must still start a where of its own, or it joins the join
        if (cond.isEmpty())
            cond = "where (1=1)";
        cond += " and num.NSVENCIMENTO > " + DateToSQL(QDateTime::currentDateTime());
    }
    // The parentheses keep an "or" inside the caller's condition from loosening the balance and
    // expiry pieces before it.
    if (!sPesqCondicaoLoteDefault.trimmed().isEmpty()) {
        cond = (cond.isEmpty() ? QStringLiteral("where (1=1)") : cond) + " and (" + sPesqCondicaoLoteDefault + ")";
    }
    return cond;
}

// An empty result means no restriction. A restricted user gets a complete where clause, so the
// piece must not follow another where.
QString PermissaoVisita()
{
    const QString usuario = IbUserName.trimmed().toUpper();
    if (usuario == "SYSDBA" || usuario == NomeUsuarioMestre())
        return {};
    // The permission is looked up under the group when the user has one, and under the user's own
    // name otherwise.
    const QString clausula = " PEUSUARIO = " + StrToSQL(IbUserGroup.isEmpty() ? IbUserName : IbUserGroup) + " ";
    const QString permissao =
        dmGlobal->CarregaDado("pePermissao", "Augc71PE", "Where peNomeObjeto ='MIRELATORIOVISITA'  and  " + clausula);
    // Only a stored "N" restricts; a blank answer or another value leaves the visits unfiltered.
    if (permissao.trimmed() != "N")
        return {};
    const QString vendedor = dmGlobal->CarregaDado("Fcod", "Augc0501", "Where foUsuario=" + StrToSQL(usuario));
    return " Where Vis.VENDEDOT = " + StrToSQL(vendedor);
}

// Works only under option value R. An open sales order is asked first and admits rules P and A;
// failing that, an open quOpRegIt query admits R and A; with neither open no filter is added. The
// text starts with " and", so a where must already stand before it.
QString RegraOperacao()
{
    if (ParamRegra("NFBLOQUEARUFOPERACAO") != "R")
        return {};
    if (db::DataSet* venda = PedidoVendaCabecalho(); venda && venda->Active())
        return " and ope.ofregrafiltro in ('P', 'A')";
    QVariantList args{"quOpRegIt"};
    const QVariant q = siblings::Call("Mor3Out70", "RetornaOutQuery", args);
    // An invalid or null answer from the sibling module casts to a null pointer, which ends in the
    // unfiltered case below.
    if (auto* ds = dynamic_cast<db::DataSet*>(q.value<QObject*>()); ds && ds->Active())
        return " and ope.ofregrafiltro in ('R', 'A')";
    return {};
}

// The field catalogue of a kind (display label, name, type, size), only the fields that are columns of
// the kind's table.
QList<TCampoCatalogo> Catalogo(const TTipoPesquisaDef& def, const QString& tabela, db::Query& base)
{
    db::DataSet* ds = nullptr;
    // The dataset comes either from this program's data modules or from a sibling package; a kind
    // with another origin, or a dataset that is not found, ends with an empty catalogue.
    if (def.origem == TOrigemCatalogo::Modulo) {
        ds = DataSetPesquisaPorNome(def.catalogo);
    } else if (def.origem == TOrigemCatalogo::Irmao) {
        // Each package answers under its own function name. A package not listed makes at() throw,
        // and PreencherArraysPesquisa catches that in its database handler, so a new package needs
        // an entry here.
        static const std::map<QString, QString> acessores{
            {"Mor3Out70", "RetornaOutQuery"}, {"Mor3Tec70", "RetornaTecQuery"}, {"Mor3Ctb70", "RetornaCtbQuery"},
            {"Mor3Pat70", "RetornaPatQuery"}, {"Mor3Fol70", "RetornaFolQuery"}, {"Mor3Cep70", "RetornaCepQuery"},
            {"Mor3Cxa70", "RetornaCxaQuery"}};
        QVariantList args{QString(def.catalogo)};
        const QVariant q = siblings::Call(def.pacote, acessores.at(def.pacote), args);
        ds = dynamic_cast<db::DataSet*>(q.value<QObject*>());
    }
    QList<TCampoCatalogo> r;
    if (!ds)
        return r;
    const QStringList colunas = [&] {
        QStringList c;
        db::Query q(base.GetDatabase(), base.GetTransaction());
        // Firebird pads the names in its system tables with blanks and keeps unquoted names in
        // upper case, hence the trim here and the upper-cased parameter; without them the
        // comparison below would find nothing.
        q.SetSQLText("select trim(rdb$field_name) from rdb$relation_fields where rdb$relation_name = :T");
        q.ParamByName("T").SetAsString(tabela.toUpper());
        q.Open();
        for (; !q.Eof(); q.Next())
            c << q.Fields(0).AsString().toUpper();
        return c;
    }();
    for (int i = 0; i < ds->FieldCount(); ++i) {
        const db::Field& f = ds->Fields(i);
        // The dataset may carry fields that the table does not have, such as joined or calculated
        // ones; they are left out here.
        if (colunas.contains(f.FieldName.toUpper()))
            r << TCampoCatalogo{f.FieldName, f.Caption(), f.DataType, f.Size};
    }
    return r;
}

// The columns of the table that are not text (upper-cased), for the "S" fields compared with a collation.
QStringList ColunasNaoTexto(const QString& tabela, db::Query& base)
{
    QStringList c;
    db::Query q(base.GetDatabase(), base.GetTransaction());
    // The type of a column is kept in rdb$fields, reached through the column's field source.
    // CamposPadrao accepts a narrower set: columns of type 261 are not reported here, yet they are
    // not picked as a default description either.
    q.SetSQLText("select trim(rf.rdb$field_name) from rdb$relation_fields rf join rdb$fields f on "
                 "f.rdb$field_name = rf.rdb$field_source where rf.rdb$relation_name = :T and f.rdb$field_type not in "
                 "(14, 37, 261)");
    q.ParamByName("T").SetAsString(tabela.toUpper());
    q.Open();
    for (; !q.Eof(); q.Next())
        c << q.Fields(0).AsString().toUpper();
    return c;
}

// The default definition of a kind the data does not describe: the table's key as "Código" and its first
// name or description column, both as search fields and grid columns.
TCamposTipoDef CamposPadrao(const QString& tabela, const QString& apelido, std::deque<std::string>& guarda,
                            db::Query& base)
{
    // Reads the key and the text columns from the system tables, then settles on at most two
    // fields. A table with neither a primary key nor a text column gives an empty definition.
    TCamposTipoDef d;
    db::Query q(base.GetDatabase(), base.GetTransaction());
    q.SetSQLText("select trim(s.rdb$field_name) from rdb$relation_constraints c join rdb$index_segments s on "
                 "s.rdb$index_name = c.rdb$index_name where c.rdb$relation_name = :T and c.rdb$constraint_type = "
                 "'PRIMARY KEY' order by s.rdb$field_position");
    q.ParamByName("T").SetAsString(tabela.toUpper());
    q.Open();
    // Only the first segment of a composite key is taken, the segments being ordered by position.
    QString chave = q.IsEmpty() ? QString() : q.Fields(0).AsString();
    q.Close();
    q.SetSQLText("select trim(rf.rdb$field_name) from rdb$relation_fields rf join rdb$fields f on "
                 "f.rdb$field_name = rf.rdb$field_source where rf.rdb$relation_name = :T and f.rdb$field_type in (14, 37) "
                 "order by rf.rdb$field_position");
    q.ParamByName("T").SetAsString(tabela.toUpper());
    q.Open();
    QString descricao;
    QStringList texto;
    for (; !q.Eof(); q.Next())
        texto << q.Fields(0).AsString();
    // The first column in table order whose name contains one of the three words wins; later
    // matches are ignored because descricao is no longer empty.
    for (const QString& c : texto)
        if (descricao.isEmpty() && (c.contains("DESC") || c.contains("NOME") || c.contains("TEXTO")))
            descricao = c;
    // A table without a primary key uses its first text column as the key. If that same column was
    // also chosen as the description, the test further down adds it just once.
    if (chave.isEmpty() && !texto.isEmpty())
        chave = texto.first();
    for (const QString& c : texto)
        if (descricao.isEmpty() && c != chave)
            descricao = c;                     // no name column: the first other text column
    // Search fields carry the table alias because they go into a statement with joins; the grid
    // columns below use the bare name.
    const QString prefixo = apelido.isEmpty() ? QString() : apelido + ".";
    // The definition holds bare char pointers, so the texts must live elsewhere. A deque does not
    // move its elements when it grows at the end, so pointers handed out earlier stay valid; a
    // vector could move them.
    auto guardar = [&](const QString& s) {
        guarda.push_back(s.toStdString());
        return guarda.back().c_str();
    };
    if (!chave.isEmpty()) {
        d.campos.push_back({guardar(prefixo + chave), "Código", 'S', 0, 0});
        d.grade.push_back({guardar(chave), "Código", 70});
    }
    if (!descricao.isEmpty() && descricao != chave) {
        d.campos.push_back({guardar(prefixo + descricao), "Descrição", 'S', 0, 0});
        d.grade.push_back({guardar(descricao), "Descrição", 400});
    }
    return d;
}

} // namespace

// The result starts with " and" and so needs a where before it. The outer parentheses hold the two
// alternatives together, and coalesce makes a null user column count as empty, which leaves the
// account open to everyone.
QString CXRestricaoUsuario(const QString& tabela, const QString& coluna, const QString& alias)
{
    (void)tabela;
    // only where the company restricts the cash accounts by user, and never for a master user
    if (ParamRegra("CXBANCODEFAULT") != "U" || UsuarioMestre())
        return {};
    const QString c = (alias.isEmpty() ? QString() : alias + ".") + coluna;
    return " and ((" + c + " containing " + StrToSQL(IbUserName.trimmed().toUpper()) + ") or (coalesce(" + c +
           ", '') = ''))";
}

// Turns one piece of a kind's rule into SQL text. A piece without a function name is literal text;
// the others are worked out from the session at the moment of the call, so a later change of
// company or user does not reach a definition already built.
QString PecaSQLPesquisa(const TPecaSQL& peca, const QString& sSQLAdicional)
{
    const QString funcao = peca.funcao;
    const QString texto = QString::fromUtf8(peca.texto);
    if (funcao.isEmpty())
        return texto;
    if (funcao == "FILIAL") {
        // The text holds the two arguments separated by a single blank; value() gives an empty
        // string for a missing one.
        const QStringList p = texto.split(' ');
        return dmGlobal->SQLFiltroFilial(p.value(0), p.value(1));
    }
    if (funcao == "PROC") {
        const int proc = CodigoProc();
        // The text ends where the number belongs: "x.pacodigo=" with company 3 becomes
        // "x.pacodigo=3". Without a company the whole piece drops out, so no half-written
        // comparison remains.
        return proc > 0 ? texto + QString::number(proc) : QString();
    }
    // Only these four names are known. Another text falls through the tests below and ends in the
    // exception at the bottom.
    if (funcao == "Q") {
        if (texto == "sPesqEdit6Default")
            return StrToSQL(sPesqEdit6Default);
        if (texto == "sClienteAuxiliar")
            return StrToSQL(sClienteAuxiliar);
        if (texto == "ESTADO")
            return StrToSQL(ParamRegra("ESTADO"));
        if (texto == "USUARIO")
            return StrToSQL(IbUserName);
    }
    if (funcao == "VISITA")
        return PermissaoVisita();
    if (funcao == "REGRAOP")
        return RegraOperacao();
    if (funcao == "CXUSUARIO")
        return CXRestricaoUsuario("acxc9001", "XCUSUARIO", "ct");
    if (funcao == "LOTE_COND")
        return CondicaoLote();
    // The leading comma continues an existing column list. The option test is the same as for the
    // balance condition in CondicaoLote, so the balance column and its filter come and go
    // together.
    if (funcao == "LOTE_EXTRA")
        return ParamRegra("PRAPLICACAO") != "C" ? ", " + QString(balanco) + " as V_QTDE, prod.descricao as V_DESC " : QString();
    if (funcao == "SQLADICIONAL")
        return sSQLAdicional;
    // Here the caller's text replaces the kind's own text, while SQLADICIONAL has no fallback.
    if (funcao == "SQLADICIONAL_OU")
        return sSQLAdicional.isEmpty() ? texto : sSQLAdicional;
    if (funcao == "ESP2_LOCAL")
        return ParamRegra("UGESPECIFICOEMPRESA") == "2" ? texto + StrToSQL(dmGlobal->FilialAtual()) : QString();
    // A misspelt function name in the kinds' data stops the search instead of silently losing a
    // condition. PreencherArraysPesquisa collects the pieces outside its try block, so the
    // exception reaches its caller.
    throw std::logic_error(("peça desconhecida: " + funcao).toStdString());
}

// The order matters: the connection is chosen first, since the metadata queries use it, then come
// the field lists, the rule's fragments, the catalogue and last MontaPesquisa, which gets the
// finished state. The member sSQLAdicional must be set before the call because the pieces read it.
bool TfmPesquisaGeral::PreencherArraysPesquisa(TTipoPesquisa tipo, bool ApenasArray)
{
    TraceScope t("[TfmPesquisaGeral.PreencherArraysPesquisa]");
    const TTipoPesquisaDef& def = DefinicaoTipo(tipo);
    if (!def.tabela) {
        t(QString("Tipo sem definição: ") + def.nome);
        return false;
    }
    // Three of the four fragments start empty. sSQLFinal is not cleared here, so text already in
    // it stays in front of what the rule appends further down.
    sInstrucaoSQLObrigatoria.clear();
    sSQLTemporario.clear();
    sCamposAdicionaisSQL.clear();
    sTipoPesquisa = tipo;

    // the sibling data modules that must exist first, the vehicle catalogue and the postal-code database
    if (tipo == tpCtbHistorico)
        siblings::Call("Mor3Ctb70", "CriarDataCtb");
    if (tipo == tpFolFuncionario || tipo == tpFolCandidato)
        siblings::Call("Mor3Fol70", "CriarDataFol");
    if (tipo == TpVeiculo || tipo == TpEquipamentoLocacao || tipo == TpVeicRodalvo) {
        QVariantList args{"quVeiculo"};
        if (!siblings::Call("Mor3Out70", "RetornaOutQuery", args).value<QObject*>())
            MostraAviso("Query Inválida!", true);
    }
    if (tipo == tpCepCidade || tipo == tpCepBairro || tipo == tpCepRua) {
        const QVariant banco = siblings::Call("Mor3Cep70", "RetornaCepDB");
        const QVariant transacao = siblings::Call("Mor3Cep70", "RetornaCepTR");
        auto* b = dynamic_cast<db::Database*>(banco.value<QObject*>());
        auto* tr = dynamic_cast<db::Transaction*>(transacao.value<QObject*>());
        // The database and the transaction are needed as a pair; if either is absent both are
        // replaced by the window's own.
        if (!b || !tr) {
            // without the package, the module's own postal-code database on a connection of this window
            if (!bancoCep)
                bancoCep = std::make_unique<db::Database>();
            if (!dmGlobal->CEPConectarBaseDadosCEP(*bancoCep)) {
                MostraAviso("Módulo Mor3Cep70 não instalado.");
                return false;
            }
            transacaoCep = std::make_unique<db::Transaction>(bancoCep.get());
            b = bancoCep.get();
            tr = transacaoCep.get();
        }
        // Must come before the default fields and the catalogue are read, because their queries
        // borrow the database and transaction of quConsulta.
        quConsulta.SetDatabase(b);
        quConsulta.SetTransaction(tr);
        StatusBar()->setVisible(false);
    }

    const QString espec = QString::fromUtf8(def.tabela).trimmed();
    // The definition may hold a table and an alias: "acec11px px" gives table acec11px and alias
    // px. Without a blank the index is -1 and the whole text is the table.
    const int branco = int(espec.indexOf(' '));
    const QString tabela = branco < 0 ? espec : espec.left(branco);
    const QString apelido = branco < 0 ? QString() : espec.mid(branco + 1).trimmed();

    static std::deque<std::string> guarda;   // texts of the default definitions (stable while they are copied)
    // Drops the texts of the previous call; by then they had been copied into the QString lists,
    // so nothing points at them.
    guarda.clear();
    const TCamposTipoDef* campos = CamposTipo(tipo);
    TCamposTipoDef padrao;
    if (!campos) {
        padrao = CamposPadrao(tabela, apelido, guarda, quConsulta);
        campos = &padrao;
    }
    Campos.clear(); Titulos.clear(); Tipos.clear(); Tamanhos.clear(); Pesquisas.clear();
    Ligacoes.clear(); CamposGrade.clear(); TitulosGrade.clear(); LargurasGrade.clear();
    // Campos, Titulos, Tipos, Tamanhos and Pesquisas are parallel lists, so a field that is
    // skipped must be missing from all five.
    for (const TCampoPesquisaDef& c : campos->campos) {
        if (tipo == tpCCusto && QString(c.campo) == "ccnumero" && ParamRegra("UGESPECIFICOEMPRESA") != "53")
            continue;
        Campos << QString::fromUtf8(c.campo);
        Titulos << QString::fromUtf8(c.titulo);
        Tipos << QString(QChar(c.tipo));
        Tamanhos << c.tamanho;
        Pesquisas << c.pesquisa;
    }
    // Turns the seventh customer field into the branch; the size test guards index 6 in the three
    // lists written here.
    if (tipo == tpCliente && ParamRegra("UGFILTRAFILIAL") == "T" && Campos.size() > 6) {
        Campos[6] = "cli.local_empresa";
        Titulos[6] = "Filial";
        Tamanhos[6] = 2;
    }
    for (const char* l : campos->ligacoes)
        Ligacoes << QString::fromUtf8(l);
    // These extra joins go only with the default definition; a kind described in the data brings
    // its own in ligacoes.
    if (campos == &padrao)
        if (const std::vector<const char*>* l = LigacoesTipoPadrao(tipo))
            for (const char* j : *l)
                Ligacoes << QString::fromUtf8(j);
    const int proc = CodigoProc();
    // Replaces the joins collected so far, because these need the current company number. The
    // company test stands in the On part, so an asset without a matching row is still listed; in a
    // where it would be dropped.
    if (tipo == tpPatAtivoFixo || tipo == tpPatAtivoFixoSelecao) {
        const QString p = QString::number(proc);
        Ligacoes = QStringList{"Left Outer Join aafc80pf con On (Fix.pfcodigo=con.pfcodigo and con.paCodigo=" + p + ")",
                               "Left Outer Join aafc87pl Loc On (Fix.plcodigo=Loc.plcodigo and Loc.paCodigo=" + p + ")",
                               "Left Outer Join aafc86pe Esp On (Fix.pecodigo=Esp.pecodigo and Esp.paCodigo=" + p + ")",
                               "Left Outer Join aafc89pp Pla On (Fix.ppcodigo=Pla.ppcodigo and Pla.paCodigo=" + p + ")",
                               "Left Outer Join aafc90po Apo On (Fix.pocodigo=Apo.pocodigo and Apo.paCodigo=" + p + ")"};
    }
    for (const TColunaGradeDef& g : campos->grade) {
        CamposGrade << QString::fromUtf8(g.campo);
        TitulosGrade << QString::fromUtf8(g.titulo);
        LargurasGrade << g.largura;
    }
    if (tipo == tpRegraCT) {
        // The join and the two PX columns belong together: the columns can only be read when
        // acec11px is joined. Each branch adds equally many names, titles and widths.
        if (ParamRegra("PVDESCONTOPRCL") == "Q") {
            Ligacoes << "left outer join acec11px on (acec11px.pxcodigo = afvc10orct.pxcodigo)";
            CamposGrade << "ORCTCODIGO" << "ORCTDESCRICAO" << "PXCODIGO" << "PXDESCRICAO";
            TitulosGrade << "Código" << "Descrição" << "Cód. Faixa" << "Desc. Faixa";
            LargurasGrade << 60 << 225 << 70 << 200;
        } else {
            CamposGrade << "ORCTCODIGO" << "ORCTDESCRICAO";
            TitulosGrade << "Código" << "Descrição";
            LargurasGrade << 70 << 500;
        }
    }
    if ((tipo == tpNumeroSerie || tipo == tpNumeroSerieProduto) && VencimentoEspecifico())
        for (int i = 0; i < CamposGrade.size(); ++i)
            if (CamposGrade[i] == "NSVENCIMENTO")
                TitulosGrade[i] = "Validade";
    // Narrows the fourth to the twelfth column; the second bound covers a shorter grid.
    if (tipo == TpPatRazao)
        for (int i = 3; i < 12 && i < LargurasGrade.size(); ++i)
            LargurasGrade[i] = 70;

    // the kind's rules: its fragments into the globals (the hand-over) and into the window's copies
    const TRegraTipoDef* regra = RegraTipo(tipo);
    // Collects the same condition without the pieces marked inativo. Pieces A, B (inativo) and C
    // give cond ABC and semInativos AC, which is what the search with inactive records needs.
    QString semInativos;
    teclaInativos.clear();
    multipla = false;
    if (regra) {
        QString cond, final, extra;
        for (const TPecaSQL& p : regra->cond) {
            const QString texto = PecaSQLPesquisa(p, sSQLAdicional);
            cond += texto;
            if (!p.inativo)
                semInativos += texto;
        }
        for (const TPecaSQL& p : regra->final)
            final += PecaSQLPesquisa(p, sSQLAdicional);
        for (const TPecaSQL& p : regra->extra)
            extra += PecaSQLPesquisa(p, sSQLAdicional);
        sInstrucaoSQLObrigatoria = cond;
        // Appends, unlike the two assignments around it, so a final fragment that was set
        // beforehand is kept.
        sSQLFinal += final;
        sCamposAdicionaisSQL = extra;
        teclaInativos = regra->teclaInativos;
        multipla = regra->multipla;
        if (!ApenasArray) {
            ui::StatusPanels* st = StatusBar();
            // The panels are added first so that the entries below can address them by index; an
            // index still out of range is skipped.
            for (int i = 0; i < regra->paineisAdicionados; ++i)
                st->AddPanel(50);
            for (const TPainelDef& p : regra->paineis) {
                if (p.indice >= st->Count())
                    continue;
                // A negative width means the panel keeps the one it has.
                if (p.largura >= 0)
                    st->Panels(p.indice).SetWidth(p.largura);
                if (p.texto) {
                    // a kind's key hint shows whole, however wide the panel was drawn for the old font
                    ui::StatusPanel& painel = st->Panels(p.indice);
                    // The text must be set before measuring, as the width is taken from the label.
                    // With a text of 150 pixels and a frame of 1, the need is 150 + 2 + 4 = 156,
                    // so a panel of 120 grows and one of 200 stays.
                    painel.SetText(QString::fromUtf8(p.texto));
                    const QLabel* l = painel.Label();
                    painel.SetWidth(std::max(painel.Width(), l->fontMetrics().horizontalAdvance(l->text()) +
                                                                 2 * l->frameWidth() + 4));
                }
            }
        }
    }
    // From here on the window has its own fragments, so another search that clears or refills the
    // globals does not change this one.
    instrucaoObrigatoria = sInstrucaoSQLObrigatoria;
    instrucaoSemInativos = semInativos;
    camposAdicionais = sCamposAdicionaisSQL;
    sqlFinal = sSQLFinal;
    sqlTemporario = sSQLTemporario;

    camposNaoTexto.clear();
    try {
        const QStringList naoTexto = ColunasNaoTexto(tabela, quConsulta);
        for (int i = 0; i < Campos.size(); ++i) {
            QString coluna = Campos[i].trimmed();
            // Only the part after the last dot is compared with the table: "cli.local_empresa"
            // becomes local_empresa. The set keeps the full name in upper case, alias included, so
            // a lookup must use that form.
            if (coluna.contains('.'))
                coluna = coluna.mid(coluna.lastIndexOf('.') + 1);
            if (Tipos.value(i) == "S" && naoTexto.contains(coluna.toUpper()))
                camposNaoTexto << Campos[i].toUpper();
        }
        CamposTabela = Catalogo(def, tabela, quConsulta);
    } catch (const std::exception& e) {
        // When a metadata query throws, CamposTabela is not assigned and keeps its earlier
        // content.
        TratarExcecaoBanco("TfmPesquisaGeral.PreencherArraysPesquisa", e);
    }
    if (!ApenasArray && multipla) {
        dbgdPesquisaGeral->SetMultiSelect(true);
        dbgdPesquisaGeral->SetCheckBoxSelection(true);
    }
    // For these cash-account kinds the current branch overwrites whatever default the caller had
    // put in sPesqEdit4Default.
    if (!ApenasArray && (tipo == tpCXConta || tipo == tpCXContaAnalitica || tipo == tpCXContaReceita ||
                         tipo == tpCXContaBanco || tipo == tpCXContaOrigDest) &&
        (ParamRegra("CXBANCODEFAULT") == "C" || ParamRegra("UGFILTRAFILIAL") == "T"))
        sPesqEdit4Default = dmGlobal->FilialAtual();
    // Passes the full text with the alias, whereas the metadata queries above needed the bare
    // table name.
    MontaPesquisa(ApenasArray, espec, QString::fromUtf8(def.titulo));
    return true;
}
