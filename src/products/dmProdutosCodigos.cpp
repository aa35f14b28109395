// Product codes: the generator, the company's code schemes, the copy of a product under a new code with its
// satellite rows, and the similarity rows of a new product.
#include "products/dmProdutos.h"
#include "products/dmProdutosInterno.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "fiscal/dmFiscal.h"
#include "prompts/uAutorizacao.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <exception>
#include <functional>
#include <vector>

namespace {

using dmprod::Valor;

using dmprod::Param;

// The parts a scheme is formed from.
struct Partes {
    // FormataCodigoProdutoGrupo fills this struct by position, so the order of the members has to
    // stay the order of the values listed there.
    QString grupo, colecao, local, fabricante, tipo, origem;
};

// A part the scheme cannot do without; erro: the error message (MostraErro) instead of the warning.
struct Falta {
    // A pointer to member lets one loop test whichever parts a scheme lists; a part counts as
    // missing when it is blank after trimming.
    QString Partes::*parte;
    const char* mensagem;
    bool erro;
};

// One code scheme: what it needs, its prefix, where its sequence sits in the code, and the code it gives.
struct Esquema {
    const char* letra;
    std::vector<Falta> faltas;
    std::function<QString(const Partes&)> prefixo;
    // inicio counts from 1, as SQL substring does, and has to be the prefix length plus one.
    // tamanho is how many characters are read back from stored codes, largura the least number of
    // digits written.
    int inicio, tamanho, largura;                  // the sequence's characters and its width in the new code
    std::function<QString(const Partes&)> sufixo;  // after the sequence ("" for none)
};

// Pads to five and keeps the last three characters: "12" becomes "00012" and gives "012". A longer
// value is first cut to its leading five, so "123456" gives "345". The result has three characters
// in every case, which puts the sequence of scheme "B" at position 7.
QString Cinco(const QString& v) { return v.trimmed().rightJustified(5, '0').left(5).mid(2, 3); }
// A blank origin counts as "0", so a "K" code has a suffix to be numbered by even when no origin
// was given.
QString Origem(const Partes& p) { return p.origem.trimmed().isEmpty() ? QString("0") : p.origem.trimmed(); }
// Origins "0", "1" and "2" become "A", "B" and "C"; any other value gives an empty suffix.
QString LetraOrigem(const Partes& p)
{
    const QString o = p.origem.trimmed();
    return o == "0" ? "A" : o == "1" ? "B" : o == "2" ? "C" : QString();
}
QString Nada(const Partes&) { return {}; }

// Entries shared by several schemes. A missing group is an error in some of them and a warning in
// others, hence the two versions.
const Falta grupoNaoInformado{&Partes::grupo, "Grupo Não Informado!", true};
const Falta grupoInvalido{&Partes::grupo, "Grupo inválido", false};
const Falta colecaoInvalido{&Partes::colecao, "Coleção/Marca inválido", false};

// The row is found by its letter, and each prefix has to fill the positions before inicio. "D"
// with group "012" gives "12." and counts from position 4: "12.001". "K" with group "001" and
// origin "1" gives "001.0000011", the origin being the 11th character. "S" reads seven characters
// but pads to six, so a number past 999999 is still read whole. "S" also serves unknown letters,
// so its row must remain.
const std::vector<Esquema> esquemas{
    {"D", {grupoNaoInformado},
     [](const Partes& p) { return p.grupo.trimmed().right(2) + "."; }, 4, 3, 3, Nada},
    {"C", {grupoInvalido, {&Partes::colecao, "Coleção/Marca inválida", false}},
     [](const Partes& p) {
         // A blank branch becomes "00" to keep the sequence at position 8. Group "012", branch
         // "01" and collection "005" give "1201005", seven characters, and the first code is
         // "12010050001".
         const QString filial = p.local.trimmed().isEmpty() ? QString("00") : p.local.trimmed().left(2);
         return p.grupo.trimmed().mid(1, 2) + filial + p.colecao.trimmed().left(3);
     },
     8, 4, 4, Nada},
    {"B", {{&Partes::fabricante, "Fabricante inválido", false}, {&Partes::tipo, "Tipo Produto inválido", false}},
     [](const Partes& p) { return Cinco(p.tipo) + Cinco(p.fabricante); }, 7, 5, 5, Nada},
    {"G", {grupoInvalido, colecaoInvalido},
     [](const Partes& p) { return p.grupo.trimmed().left(3) + p.colecao.trimmed().left(3); }, 7, 5, 5, Nada},
    {"E", {grupoInvalido, colecaoInvalido, {&Partes::origem, "Origem Fiscal inválida", false}},
     [](const Partes& p) { return p.grupo.trimmed().left(3) + p.colecao.trimmed().left(3); }, 7, 4, 4,
     [](const Partes& p) { return p.origem.trimmed(); }},
    {"K", {grupoInvalido}, [](const Partes& p) { return p.grupo.trimmed() + "."; }, 5, 6, 6, Origem},
    {"A", {grupoNaoInformado, {&Partes::origem, "Informe a Origem Fiscal", false}}, Nada, 1, 10, 10, LetraOrigem},
    {"S", {grupoNaoInformado}, [](const Partes& p) { return p.grupo.trimmed() + "."; }, 5, 7, 6, Nada},
};

// The highest whole number in the given characters of the codes that begin with the prefix (and end with the
// suffix); codes of other shapes that share the prefix count too, as long as those characters are a number.
qint64 MaiorSequencia(const QString& prefixo, int inicio, int tamanho, const QString& sufixo, int posicaoSufixo)
{
    // The two positions are integers and go into the text directly; the prefix and the suffix come
    // from product data and are bound as parameters.
    db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quProdutosSequencia");
    QString sql = "select substring(CODIGO from " + QString::number(inicio) + " for " + QString::number(tamanho) +
                  ") from ACEC1101 where CODIGO starting with :PREFIXO";
    // With a position, the single character found there is compared; without one, the code has to
    // end in the suffix. The trim keeps trailing blanks from hiding that last character.
    if (!sufixo.isEmpty())
        sql += posicaoSufixo > 0 ? " and substring(CODIGO from " + QString::number(posicaoSufixo) + " for 1) = :SUFIXO"
                                 : " and trim(CODIGO) like '%' || :SUFIXO";
    q.SetSQLText(sql);
    q.ParamByName("PREFIXO").SetAsString(prefixo);
    if (!sufixo.isEmpty())
        q.ParamByName("SUFIXO").SetAsString(sufixo);
    // Stays 0 when no code matches, so the first code under a prefix gets number 1.
    qint64 maior = 0;
    for (q.Open(); !q.Eof(); q.Next()) {
        // The text is converted here and not by a cast in the SELECT, where one non-numeric piece
        // would make the whole query fail. Here such a code is just passed over.
        bool ok = false;
        const qint64 n = q.Fields(0).AsString().trimmed().toLongLong(&ok);
        if (ok)
            maior = std::max(maior, n);
    }
    q.Close();
    return maior;
}

// The width is a minimum and never cuts: with width 3, 7 gives "007" and 1000 gives "1000".
QString Numero(qint64 n, int largura) { return QString("%1").arg(n, largura, 10, QChar('0')); }

} // namespace

// ---------------------------------------------------------------- generator
void TdmProdutos::ProdutoCorrenteVerificaGenerator(bool incrementar)
{
    TraceScope t("TdmGlobal.ProdutoCorrenteVerificaGenerator");
    // Acts only on a product being inserted, so the code of an existing record is not overwritten.
    if (Param("PRUSAGENERATOR") != "S" || quProdutos.State() != db::DataSetState::dsInsert)
        return;
    // A step of 0 reads the generator without moving it, so the code can be shown without using up
    // a number.
    const qint64 v = Valor("select gen_id(G_ACEC1101_CODIGO, 0) from RDB$DATABASE").toLongLong();
    const QString esquema = Param("PRGRUPOPREFIXO");
    // With the generator at 57, scheme "4" gives "0057", "M" gives "000057" and any other scheme
    // "57".
    quProdutos.FieldByName("CODIGO").SetText(esquema == "4" ? Numero(v, 4) : esquema == "M" ? Numero(v, 6)
                                                                                              : QString::number(v));
    // Advances only after the value was read, so the record keeps the number it shows and the next
    // one gets the following. Generators stand outside transactions: a rollback does not give the
    // number back.
    if (incrementar)
        Valor("select gen_id(G_ACEC1101_CODIGO, 1) from RDB$DATABASE");
}

// ---------------------------------------------------------------- schemes
QString TdmProdutos::FormataCodigoProdutoGrupo(const QString& grupo, const QString& colecao, const QString& local,
                                               const QString& fabricante, const QString& tipo,
                                               const QString& origemFiscal)
{
    TraceScope t("TdmGlobal.FormataCodigoProdutoGrupo");
    const Partes p{grupo, colecao, local, fabricante, tipo, origemFiscal};
    const QString letra = Param("PRGRUPOPREFIXO");
    auto e = std::find_if(esquemas.begin(), esquemas.end(), [&](const Esquema& x) { return letra == x.letra; });
    // An unknown or blank scheme letter is handled as "S" instead of being refused.
    if (e == esquemas.end())
        e = std::find_if(esquemas.begin(), esquemas.end(), [](const Esquema& x) { return QString(x.letra) == "S"; });
    // The first missing part ends the call, in the order the scheme lists them.
    for (const Falta& f : e->faltas) {
        if (!(p.*(f.parte)).trimmed().isEmpty())
            continue;
        if (f.erro)
            MostraErro(QString::fromUtf8(f.mensagem));
        MostraAviso(QString::fromUtf8(f.mensagem), true);
        // Guarantees that no code is formed from a blank part; DuplicaCadastroProduto catches this
        // abort and returns an empty code.
        throw db::EAbort();
    }
    const QString prefixo = e->prefixo(p);
    const QString sufixo = e->sufixo(p);
    // "K" keeps one sequence per origin (its 11th character); "A" one per letter at the end; "E" one for all
    const bool porSufixo = letra == "K" || letra == "A";
    const int posicaoSufixo = letra == "K" ? 11 : 0;
    qint64 maior = MaiorSequencia(prefixo, e->inicio, e->tamanho, porSufixo ? sufixo : QString(), posicaoSufixo);
    int largura = e->largura;
    // Past 999 the "D" sequence grows to four digits. Three characters of "12.1000" read as 100,
    // so the first search stays at 999 from "12.999"; the second reads four, finds 1000 and gives
    // "12.1001".
    if (letra == "D" && maior >= 999) {
        maior = MaiorSequencia(prefixo, e->inicio, 4, {}, 0);
        largura = 4;
    }
    // The number is the highest stored one plus one. Nothing is reserved: the code is taken only
    // once a row is stored under it.
    const QString codigo = prefixo + Numero(maior + 1, largura) + sufixo;
    t("Resultado:" + codigo);
    return codigo;
}

// ---------------------------------------------------------------- copy
QString TdmProdutos::DuplicaCadastroProduto(const QString& produto, bool informarCodigo)
{
    TraceScope t("TdmGlobal.DuplicaCadastroProduto");
    QString novo;
    // An empty result tells the caller that no copy was made; otherwise the new code is returned.
    const QString origem = produto.trimmed();
    if (origem.isEmpty()) {
        MostraAviso("Aviso: operação abortada.\rCódigo do Produto é inválido!");
        return {};
    }
    try {
        if (informarCodigo) {
            // Ends only with a code that is not blank and that no product uses. Each round offers
            // the source code again as the starting text.
            for (;;) {
                QString digitado = origem;
                if (!Seleciona1Texto("Informe Novo Código do Produto", "Código", digitado))
                    continue;
                // Trimmed and upper-cased before the lookup, so the value checked is exactly the
                // one stored.
                digitado = digitado.trimmed().toUpper();
                if (digitado.isEmpty()) {
                    MostraAviso("Você deve preencher o código.");
                    continue;
                }
                if (Valor("select count(*) from ACEC1101 where CODIGO = :C", {{"C", digitado}}).toInt() > 0) {
                    MostraAviso("Código já existente.");
                    continue;
                }
                novo = digitado;
                break;
            }
        } else {
            const QString esquema = Param("PRGRUPOPREFIXO");
            // Both forms leave out code '999'; only the joining word differs, "and" when PRGRADE
            // is "M" and "where" otherwise.
            const QString semReservado = Param("PRGRADE") == "M" ? "and CODIGO <> '999'" : "where CODIGO <> '999'";
            // Tested before PRGRADE and the scheme, so a copy of an "I" product stays in the "I"
            // family under any configuration.
            if (origem.startsWith('I', Qt::CaseInsensitive)) {
                db::Query q(&dmGlobal->Database1, &dmGlobal->IBTransaction1, "quProdutosCodigoI");
                q.SetSQLText("select substring(CODIGO from 2 for 11) from ACEC1101 where CODIGO starting with 'I' or "
                             "CODIGO starting with 'i'");
                // Compared as numbers because these codes are not padded: as text "I7" would come
                // after "I12", while here the next code is "I13".
                qint64 maior = 0;
                for (q.Open(); !q.Eof(); q.Next()) {
                    bool ok = false;
                    const qint64 n = q.Fields(0).AsString().trimmed().toLongLong(&ok);
                    if (ok)
                        maior = std::max(maior, n);
                }
                novo = "I" + QString::number(maior + 1);
            } else if (Param("PRGRADE") == "M") {
                novo = dmGlobal->CodigoCadastralDisponivel("CODIGO", "ACEC1101", "000000", 999999, semReservado);
            } else if (esquema.size() == 1 && QString("SDBCAK").contains(esquema)) {
                const QVariantList l = dmprod::Linha(
                    "select GRUPO, COD_EMB_COLECAO, PRLOCAL, FOFABRICANTE, PRORIGEMFISCAL from ACEC1101 where CODIGO = :C",
                    {{"C", origem}});
                // The values follow the column order of the select above. If the row is not found,
                // value() gives empty texts and the missing group is refused.
                novo = FormataCodigoProdutoGrupo(l.value(0).toString(), l.value(1).toString(), l.value(2).toString(),
                                                 l.value(3).toString(), {}, l.value(4).toString());
            } else if (esquema == "4") {
                novo = dmGlobal->CodigoCadastralDisponivel("CODIGO", "ACEC1101", "0000", 9999, semReservado);
            } else if (esquema == "M") {
                novo = dmGlobal->CodigoCadastralDisponivel("CODIGO", "ACEC1101", "000000", 999999, semReservado);
            } else {
                novo = dmGlobal->CodigoCadastralDisponivel("CODIGO", "ACEC1101", "00000000000", 99999999999LL,
                                                           semReservado, esquema == "L");
            }
            // Stops before the unit begins, so no row is written under an empty code.
            if (novo.trimmed().isEmpty())
                throw db::EDatabaseError(QStringLiteral("Não foi possível obter o novo código do produto."));
        }

        // the row and its satellites are one unit: a failure leaves no half copy
        dm_.UmaUnidade("SP_DUPLICA_PRODUTO", [&] {
            // One list serves both the insert and the select, which keeps the columns paired. The
            // integration codes are left out because they identify the source product.
            const QString colunas = dm_.RetornarCamposVariosExceto(
                "ACEC1101", ", ", {"CODIGO", "PRCODIGOINTEGRACAO", "PRCODIGOINTEGRACAO_SITE"});
            dmprod::Executa("insert into ACEC1101 (CODIGO, " + colunas + ") select :NOVO, " + colunas +
                                " from ACEC1101 where CODIGO = :ORIGEM",
                            {{"NOVO", novo}, {"ORIGEM", origem}});
            // Of the texts with OBID 'P', only sequences 2 and 0 are carried over.
            dmprod::Executa("insert into AUGC70OB (OBID, OBSEQUENCIA, OBCODIGO, OBTEXTO) "
                            "select OBID, OBSEQUENCIA, :NOVO, OBTEXTO from AUGC70OB "
                            "where OBID = 'P' and OBCODIGO = :ORIGEM and OBSEQUENCIA in (2, 0)",
                            {{"NOVO", novo}, {"ORIGEM", origem}});
            for (const char* tabela : {"AGPC02FS", "AGPC03CM"}) {
                const QString c = dm_.RetornarCamposVariosExceto(tabela, ", ", {"PRCODIGO"});
                dmprod::Executa(QString("insert into %1 (PRCODIGO, %2) select :NOVO, %2 from %1 where PRCODIGO = :ORIGEM")
                                    .arg(tabela, c),
                                {{"NOVO", novo}, {"ORIGEM", origem}});
            }
            // Rows that already exist under the new code are kept as they are, and then none are
            // copied.
            if (Valor("select count(*) from ACEC11PD where PRCODIGO = :NOVO", {{"NOVO", novo}}).toInt() == 0) {
                const QString c = dm_.RetornarCamposVariosExceto("ACEC11PD", ", ", {"PRCODIGO"});
                dmprod::Executa(QString("insert into ACEC11PD (PRCODIGO, %1) select :NOVO, %1 from ACEC11PD "
                                        "where PRCODIGO = :ORIGEM")
                                    .arg(c),
                                {{"NOVO", novo}, {"ORIGEM", origem}});
            }
            // Has to follow the insert, which brought over the source's stock, production
            // quantity, inclusion date and supplier code; here the copy gets its own starting
            // values.
            dmprod::Executa("update ACEC1101 set OUTRO_CODIGO = :NOVO, ESTOQUE = 0, QTDE_PRODUCAO = 0, "
                            "DATA_INCLUSAO = :HOJE, PRCODIGOINTEGRACAO = '', PRCODIGOFORNECEDOR = '', "
                            "PRCODIGOINTEGRACAO_SITE = '' where CODIGO = :NOVO",
                            {{"NOVO", novo}, {"HOJE", QDate::currentDate()}});
            // Without the fiscal module this step is skipped. With it, the opening balance is
            // looked up afterwards, and a missing 'AC' item throws inside the unit, which undoes
            // the copy.
            if (dmFiscal()) {
                dmFiscal()->VerificaBalancoInicialProduto(novo);
                if (Valor("select count(*) from ACEM14IT where CODIGOPRODUTO = :C and SERIE = 'AC'", {{"C", novo}})
                        .toInt() == 0)
                    throw db::EDatabaseError(QStringLiteral("Balanço inicial do produto ") + novo + " não foi criado.");
            }
        });
        // Called after the unit has ended, so the product loaded is the finished copy.
        CarregarProduto(novo);
        return novo;
    } catch (const std::exception& e) {
        // the unit has taken the copy back
        if (dynamic_cast<const db::EAbort*>(&e) == nullptr)
            TratarExcecaoBanco("TdmGlobal.DuplicaCadastroProduto", e, origem);
        MostraAviso("Falha ao duplicar Cadastro do Produto.\r" + TraduzirExcecao(e));
        return {};
    }
}

// ---------------------------------------------------------------- similar products
void TdmProdutos::InserirSimilaridadeProdutoNovo(const QString& produto, const QString& codigoFornecedor,
                                                 const QString& fabricante, const QString& codigoBarras,
                                                 const QString& descricao, int linha)
{
    TraceScope t("TdmGlobal.InserirSimilaridadeProdutoNovo");
    // One row per code given, so a product gets none, one or two; the supplier code and the bar
    // code go into the same column.
    for (const QString& codigo : {codigoFornecedor, codigoBarras}) {
        if (codigo.trimmed().isEmpty())
            continue;
        // The try is inside the loop, so a failure with the supplier code does not keep the bar
        // code from being stored.
        try {
            // Read again for each row, so the second insert counts the first one.
            const int sequencia = Valor("select coalesce(max(PRPRSEQUENCIA), 0) + 1 from ACEC11PRPR").toInt();
            dmprod::Executa("insert into ACEC11PRPR (PRPRSEQUENCIA, PRCODIGO, PRPRCODIGOFABRICANTE, FOCODIGO, "
                            "PRPRDESCRICAO, LBCODIGO) values (:S, :P, :C, :F, :D, :L)",
                            {{"S", sequencia},
                             {"P", produto},
                             {"C", codigo},
                             {"F", fabricante},
                             {"D", descricao},
                             {"L", linha}});
        } catch (const db::EAbort&) {
            // Has to stand before the general handler, which would reduce an abort to a trace
            // line.
            throw;
        } catch (const std::exception& e) {
            // A similarity row is optional: its failure is traced and not passed on to the caller.
            t("Falha: " + TraduzirExcecao(e));
        }
    }
}
