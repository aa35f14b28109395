// The fiscal operation register (quOperacao): defaults, the checks before a save, the transfer of documents
// before a delete, the kind guard, the calculated columns, the CFOP entry, the audit rows, the copy under a
// new code, and the list of entry operations (quOperacaoEntrada).
#include "fiscal/dmFiscal.h"
#include "core/uChaves.h"
#include "core/uJanelasModulo.h"
#include "core/uDataModInterno.h"
#include "core/uDrvDev.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "core/uSQLTrace.h"
#include "fiscal/uOperacoes.h"
#include "fiscal/uOperacoesListas.h"
#include "partners/uSPED.h"
#include "platform/db/Errors.h"
#include "platform/os/Protect.h"
#include "prompts/uAutorizacao.h"
#include "shared/uGlobal.h"
#include <QDate>
#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <QVariantMap>
#include <exception>
#include <utility>
#include <vector>

namespace {

// ---- the notices of a tax situation that asks for a value
struct AvisoExigencia {
    // Exigencia.aviso refers to this number, not to a position in the table, so rows may be
    // reordered but not renumbered alone. Numbers 4 and 5 share a legend and differ in the
    // article.
    int numero;
    const char* artigo;     // "do " / "da "
    const char* legenda;
};
const std::vector<AvisoExigencia>& AvisosExigencia()
{
    // Built on the first call and kept for the life of the program, so the reference handed out
    // stays valid.
    static const std::vector<AvisoExigencia> t{
        {1, "do ", "% ICMS Crédito (Simples)"}, {2, "da ", "% ICMS de Substituição"},
        {3, "da ", "% ICMS de ICMS"},           {4, "do ", "% ICMS"},
        {5, "da ", "% ICMS"},                   {6, "da ", "Base Reduzida ICMS"},
        {7, "da ", "% Base Reduzida ICMS"},
    };
    return t;
}

// Builds the notice for one requirement: number 2 gives 'A condição tributária exige o
// preenchimento da "% ICMS de Substituição"'. A number without a row gives an empty text.
QString TextoExigencia(int numero)
{
    for (const AvisoExigencia& a : AvisosExigencia())
        if (a.numero == numero)
            return QStringLiteral("A condição tributária exige o preenchimento ") + QString::fromUtf8(a.artigo) + "\"" +
                   QString::fromUtf8(a.legenda) + "\"";
    return {};
}

// When a required value may stay empty
enum class Dispensa {
    Nunca,
    DifalOuPartilha,       // OFCALCULARDIFAL or OFCALCULARPARTILHA is 1
    BaseDuasDifal,         // OFTIPOCALCBASEDIFAL is 2
    CreditoDaEmpresa,      // the company's UGICMSCREDITO is above 0
};
// One column that must hold a value above 0, with the notice to show when it does not. Entries
// that leave out dispensa, such as {"ICMS", 3}, are required without exception.
struct Exigencia {
    const char* campo;
    int aviso;
    Dispensa dispensa = Dispensa::Nunca;
};
// The checks of one tax situation: "SN" the CSOSN of a Simples company (UGCRT "1"), "RN" the CST of regimes
// "2" and "3".
struct RegraSituacao {
    // regime and codigo together select the row, so the same code text could stand under both
    // regimes without clashing.
    const char* regime;
    const char* codigo;
    bool totalizadorZero;                 // OFICMSZERO := "T"
    std::vector<Exigencia> exigencias;
    bool semSubstituicao = false;         // "40", "41", "50": no substitution rate, ICMS only when exempted
};
// The search stops at the first row that matches, so a second row for the same regime and code
// would never be used. A code without a row, such as CST "60", passes with no check. The order
// inside exigencias is the order in which the notices appear.
const std::vector<RegraSituacao>& RegrasSituacao()
{
    static const std::vector<RegraSituacao> t{
        {"SN", "101", false, {{"OFICMSCREDITO", 1, Dispensa::CreditoDaEmpresa}}},
        {"SN", "201", true,
         {{"OFICMSCREDITO", 1, Dispensa::DifalOuPartilha}, {"OFICMSSUBST", 2}, {"ICMS", 3}}},
        {"SN", "202", true, {{"OFICMSSUBST", 2, Dispensa::DifalOuPartilha}, {"ICMS", 3}}},
        {"SN", "203", true, {{"OFICMSSUBST", 2, Dispensa::DifalOuPartilha}, {"ICMS", 3}}},
        {"RN", "00", false, {{"ICMS", 4}}},
        {"RN", "10", false, {{"ICMS", 4}, {"OFICMSSUBST", 2, Dispensa::BaseDuasDifal}}},
        {"RN", "20", false, {{"ICMS", 5}, {"PERC_CALC", 6}}},
        {"RN", "30", true, {{"OFICMSSUBST", 2}}},
        {"RN", "40", false, {}, true},
        {"RN", "41", false, {}, true},
        {"RN", "50", false, {}, true},
        {"RN", "70", false, {{"OFICMSSUBST", 2}, {"ICMS", 5}, {"PERC_CALC", 7}}},
    };
    return t;
}

// ---- the switches a new operation starts with "N"
const QStringList& CamposNaoNovaOperacao()
{
    // quOperacaoNewRecord writes these through FieldByName, so a name added here must also be a
    // column of the opened dataset.
    static const QStringList t{"OFICMSFRETE", "OFEXCLUIRPEDIDO", "OFICMSDESCONTO", "OFICMSSEGURO", "OFICMSOUTROS",
                               "OFIPIFRETE", "OFIPIDESCONTO", "OFIPISEGURO", "OFIPIOUTROS", "OFCALCIRRF",
                               "OFCALCINSS", "OFCALCISSQN", "OFCALCCOFINS", "OFCALCPIS", "OFCALCCSLL", "OFSRVPIS",
                               "OFSRVCSLL", "OFSRVCOFINS", "OFSRVIRRF", "OFSRVINSS", "OFCUPOMFISCAL", "SERVICO",
                               "OFGERACAIXA", "OFORIGEMDEVOLUCAO"};
    return t;
}

double ValorOp(db::DataSet& ds, const char* campo) { return ds.FieldByName(campo).AsFloat(); }
// Trimmed, so that comparisons such as == "N" or == "S" still hold when the column comes back
// padded with blanks.
QString TextoOp(db::DataSet& ds, const char* campo) { return ds.FieldByName(campo).AsString().trimmed(); }

const QString nomeDuplica = QStringLiteral("TdmGlobal.DuplicaCadastroOperacaoTransacao");

} // namespace

// Attaches the handlers and prepares the write statements. The open handlers call whatever was
// attached before them, while the calculation, new record, post and delete handlers replace it. A
// second call would chain the open handlers onto themselves and run their work twice.
void TdmFiscal::PreparaOperacao()
{
    quOperacao.UpdateObject = &usOperacao;
    // The capture takes the handler as it was before this assignment, so the new one can run it
    // first without calling itself.
    quOperacao.BeforeOpen = [this, rastro = quOperacao.BeforeOpen](db::DataSet& ds) {
        if (rastro)
            rastro(ds);
        // The column list is read at the first open and the statements are kept for later ones;
        // only an empty ModifySQL triggers the work. COD_OP is passed as the key.
        if (usOperacao.ModifySQL.isEmpty())
            MontaGravacao(usOperacao, "AFVC0901", dm_.RetornarCampos("AFVC0901", ",").split(',', Qt::SkipEmptyParts),
                          {"COD_OP"});
    };
    // the display texts, the kind guard and the CFOP entry go on the columns the table has, at every open
    quOperacao.AfterOpen = [this, rastro = quOperacao.AfterOpen](db::DataSet& ds) {
        // FindField is used with a test for null, so a dataset without the column still opens.
        if (db::Field* tipo = ds.FindField("TIPO_OP")) {
            tipo->DisplayLabel = QStringLiteral("Tipo Operação");
            // Changes only what is displayed: the field keeps the kind code, which the checks and
            // queries below rely on.
            tipo->OnGetText = [](db::Field& f, QString& texto, bool) { texto = LegendaTipoOperacao(f.AsString()); };
            tipo->OnSetText = [this](db::Field& f, const QString& texto) { quOperacaoTIPO_OPSetText(f, texto); };
        }
        if (db::Field* cfop = ds.FindField("COD_NATUREZA"))
            cfop->OnSetText = [this](db::Field& f, const QString& texto) { quOperacaoCOD_NATUREZASetText(f, texto); };
        LigarListasOperacao(ds);
        if (rastro)
            rastro(ds);
    };
    // The calculated columns are added only when absent, so persistent fields of the same name are
    // kept. Seven characters are exactly enough for "Entrada".
    for (const auto& [nome, tamanho] : {std::pair{"EntradaSaida", 7}, std::pair{"Descricao", 500}})
        if (!quOperacao.FindField(nome))
            quOperacao.AddField(nome, db::FieldType::ftString, tamanho, db::FieldKind::fkCalculated);
    quOperacao.OnCalcFields = [this](db::DataSet& ds) { quOperacaoCalcFields(ds); };
    quOperacao.OnNewRecord = [this](db::DataSet& ds) { quOperacaoNewRecord(ds); };
    quOperacao.BeforePost = [this](db::DataSet& ds) { quOperacaoBeforePost(ds); };
    quOperacao.AfterPost = [this](db::DataSet& ds) { quOperacaoAfterPost(ds); };
    quOperacao.BeforeDelete = [this](db::DataSet& ds) { quOperacaoBeforeDelete(ds); };
    quOperacao.AfterDelete = [this](db::DataSet& ds) { quOperacaoAfterDelete(ds); };
}

// The fixed defaults are written first, then the numeric fields are handled, and the event comes
// last so that whatever it runs finds the defaults already in place.
void TdmFiscal::quOperacaoNewRecord(db::DataSet& ds)
{
    ds.FieldByName("OFORIGEM").SetAsString("0");
    ds.FieldByName("OFFORMACF").SetAsString("01");
    ds.FieldByName("OFICMSZERO").SetAsString("S");
    for (const QString& c : CamposNaoNovaOperacao())
        ds.FieldByName(c).SetAsString("N");
    TdmGlobal::ZerarNumericField(ds);
    DrvDevVerificarEvento(ds, "ONNEWRECORD");
}

// Counts the rows where a column holds the given code, and also serves to test whether a CFOP
// exists. Table and column are joined into the statement because a parameter cannot stand for an
// identifier, so pass constants there; only the code is bound. A null code matches no row and
// gives 0.
int TdmFiscal::ContaDocumentosOperacao(const QString& sColuna, const QString& sTabela, const QVariant& codigo)
{
    return Ler("select count(*) as TOTAL from " + sTabela + " where " + sColuna + " = :CODIGO", {codigo})
        .value("TOTAL")
        .toInt();
}

// Looks up the rule for the company's regime and the operation's code, then applies it. Entry
// operations, unknown kinds and companies whose UGCRT is not "1", "2" or "3" leave early with the
// record unchanged.
void TdmFiscal::VerificaSituacaoTributariaOperacao(db::DataSet& ds)
{
    const TipoOperacaoDef* tipo = TipoOperacaoPorCodigo(TextoOp(ds, "TIPO_OP"));
    if (!tipo || tipo->estoque != DirecaoEstoque::Saida)
        return;
    const QString crt = dm_.ParamEmpresa("UGCRT").trimmed();
    QString regime, codigo;
    if (crt == "1") {
        regime = "SN";
        codigo = TextoOp(ds, "OFCSOSN");
        // Only the Simples regime insists on a code here. An empty COD_TRIB under "2" or "3"
        // matches no rule and goes through.
        if (codigo.isEmpty())
            MostraAviso(QStringLiteral("Para Empresa Optante do Simples Nacional é Obrigatório informar CSOSN."), true);
    } else if (crt == "2" || crt == "3") {
        regime = "RN";
        codigo = TextoOp(ds, "COD_TRIB");
    } else {
        return;
    }
    const bool difalOuPartilha = ds.FieldByName("OFCALCULARDIFAL").AsInteger() == 1 ||
                                 ds.FieldByName("OFCALCULARPARTILHA").AsInteger() == 1;
    for (const RegraSituacao& r : RegrasSituacao()) {
        if (regime != QLatin1String(r.regime) || codigo != QLatin1String(r.codigo))
            continue;
        // Written while the record is still being edited, before the post, so the "T" is saved
        // together with the user's own changes.
        if (r.totalizadorZero)
            ds.FieldByName("OFICMSZERO").SetAsString("T");
        for (const Exigencia& e : r.exigencias) {
            // Zero and negative values count as not filled in.
            if (ValorOp(ds, e.campo) > 0)
                continue;
            bool dispensado = false;
            // Exemptions apply to one requirement, not to the whole rule. With CSOSN "202",
            // OFCALCULARDIFAL 1 and both rates at 0, the substitution rate is waived but ICMS
            // still raises notice 3.
            switch (e.dispensa) {
            case Dispensa::Nunca: break;
            case Dispensa::DifalOuPartilha: dispensado = difalOuPartilha; break;
            case Dispensa::BaseDuasDifal: dispensado = ds.FieldByName("OFTIPOCALCBASEDIFAL").AsInteger() == 2; break;
            case Dispensa::CreditoDaEmpresa:
                // Here the exemption depends on a company parameter rather than on the operation:
                // a general credit rate above 0 stands in for an empty OFICMSCREDITO.
                dispensado = dm_.ParamEmpresa("UGICMSCREDITO").toDouble() > 0;
                break;
            }
            if (!dispensado)
                MostraAviso(TextoExigencia(e.aviso), true);
        }
        if (r.semSubstituicao) {
            if (ValorOp(ds, "OFICMSSUBST") > 0)
                MostraAviso(QStringLiteral("Para essa CST não deve ser preenchido o \"% ICMS de Substituição\""), true);
            // Shown without the extra true that the substitution notice above passes, as a rate is
            // allowed here in the exempted case.
            if (ValorOp(ds, "ICMS") > 0)
                MostraAviso(QStringLiteral("%  ICMS só deve ser preenchido quando exonerado."));
        }
        return;
    }
}

// Runs the checks in a fixed order before the record is written. Later steps reuse values from
// earlier ones: cfop and cfopCadastrada from step 2 serve steps 5, 6 and 8. Changes to the record
// itself, such as the plain description and the hashed password, must happen here to be part of
// the same post.
void TdmFiscal::quOperacaoBeforePost(db::DataSet& ds)
{
    TraceScope t("[TdmGlobal.quOperacaoBeforePost]");
    const bool inserindo = ds.State() == db::DataSetState::dsInsert;
    // 1 the tax situation of exit operations
    VerificaSituacaoTributariaOperacao(ds);
    // 2 the CFOP of the fiscal book
    const QString cfop = TextoOp(ds, "COD_NATUREZA");
    // An empty CFOP is passed as null, which equals nothing in SQL, so it counts as not
    // registered.
    const bool cfopCadastrada =
        ContaDocumentosOperacao("CODIGO_OPERACAO", "ALFC2101", cfop.isEmpty() ? QVariant() : QVariant(cfop)) > 0;
    if (!cfopCadastrada)
        MostraAviso(QStringLiteral("CFOP não cadastrada. Operação Cancelada."), true);
    // 3 contribution rates without a calculation mode
    if (ValorOp(ds, "OFPIS") > 0 && TextoOp(ds, "OFCALCPIS") == "N")
        MostraAviso(QStringLiteral("Cálculo de Pis não pode ser Nenhum quando informado Percentual."), true);
    // Only an explicit "N" conflicts with a rate; an empty mode does not trigger the notice.
    if (ValorOp(ds, "OFCOFINS") > 0 && TextoOp(ds, "OFCALCCOFINS") == "N")
        MostraAviso(QStringLiteral("Cálculo de Cofins não pode ser Nenhum quando informado Percentual."), true);
    // 4 the digital bookkeeping checks
    if (dm_.ParamEmpresa("UGSPED").trimmed() == "C") {
        // The validation returns its findings as one text, and a blank text means there is nothing
        // to show.
        const QString sped = SPEDValidaCadastroOperacoes(ds);
        if (!sped.trimmed().isEmpty())
            MostraAvisoExtenso("Validações SPED", sped, true, "Confirmação");
    }
    // 5 kind and nature
    if (LegendaTipoOperacao(TextoOp(ds, "TIPO_OP")).isEmpty())
        MostraAviso(QStringLiteral("Campo Tipo da Operação não informado."), true);
    if (cfop.isEmpty())
        MostraAviso(QStringLiteral("Natureza da Operação não informado."), true);
    // 6 the CFOP's range against the kind
    const int numeroCfop = cfop.toInt();
    // A CFOP that is not a number converts to 0 and skips both questions below. Otherwise 5000 is
    // the border and belongs to the exit side: 5102 with an entry kind asks, and so does 1102 with
    // an exit kind.
    const bool tipoEntrada = TipoOperacaoEhEntrada(TextoOp(ds, "TIPO_OP"));
    if (numeroCfop >= 5000 && tipoEntrada) {
        // Only "Não" stops the save here; the questions of step 9 are phrased the other way round.
        if (MostraPergunta(QStringLiteral("Operações com CFOP acima de 5000 devem ser de tipo saída de bens e/ou serviços. Tem certeza de que deseja continuar?"),
                           {"Sim", "Não"}) == "Não")
            throw db::EAbort();
    } else if (numeroCfop > 0 && numeroCfop < 5000 && !tipoEntrada) {
        if (MostraPergunta(QStringLiteral("Operações com CFOP abaixo de 5000 devem ser de tipo entrada de bens e/ou serviços. Tem certeza de que deseja continuar?"),
                           {"Sim", "Não"}) == "Não")
            throw db::EAbort();
    }
    // 7 card operations print their description in plain capitals
    if (TextoOp(ds, "OFTEF") == "S" && dm_.ParamEmpresa("UGESPECIFICOEMPRESA").toInt() != 42)
        ds.FieldByName("DESC_OP_NF").SetAsString(RetornaTextoSemCaracterEspecial(ds.FieldByName("DESC_OP_NF").AsString()));
    // 8 a new code; the CFOP registered on request (reached only while notices are off)
    if (inserindo) {
        dm_.VerificaChavePrimaria("COD_OP", "AFVC0901", ds.FieldByName("COD_OP").AsString());
        if (!cfopCadastrada &&
            MostraPergunta(QStringLiteral("CFOP não existe no cadastro de natureza de operação do Livro Fiscal. Deseja cadastrá-lo automaticamente?"),
                           {"Sim", "Não"}) == "Sim") {
            db::Query q(&dm_.Database1, &dm_.IBTransaction1, "quInsereCFOP");
            q.SetSQLText("insert into ALFC2101 (CODIGO_OPERACAO, DESCRICAO, ICMS, ENTRADA_SAIDA)"
                         " values (:CODIGO_OPERACAO, :DESCRICAO, :ICMS, :ENTRADA_SAIDA)");
            q.ParamByName("CODIGO_OPERACAO").SetAsString(cfop);
            // Cut to 30 characters for the book's description column.
            q.ParamByName("DESCRICAO").SetAsString(ds.FieldByName("DESC_NATUREZA").AsString().left(30));
            q.ParamByName("ICMS").SetAsFloat(ValorOp(ds, "ICMS"));
            // The direction comes from the number alone, not from TIPO_OP: 1102 is stored as "E"
            // and 5102 as "S".
            q.ParamByName("ENTRADA_SAIDA").SetAsString(numeroCfop < 5000 ? "E" : "S");
            q.ExecSQL();
        }
    }
    // 9 an operation in use asks before a change
    if (!inserindo && dm_.ParamEmpresa("LFOPERACAOITEM").trimmed() == "O") {
        const QString codigo = ds.FieldByName("COD_OP").AsString();
        // Documents refer to the code as it was loaded, so the counts use the old value. The
        // message shows the current one, which may already have been edited.
        const QVariant chave = ds.FieldByName("COD_OP").OldValue();
        const int cabecalhos = ContaDocumentosOperacao("OPERACAO_DOC", "ACEM1401", chave);
        // The question is whether to cancel, so "Sim" aborts the save and any other answer goes
        // on.
        if (cabecalhos > 0 &&
            MostraPergunta("A Operação [" + codigo + QStringLiteral("] está sendo utilizada no cabeçalho de [") +
                               QString::number(cabecalhos) + QStringLiteral("] Documentos. Cancelar Alteração?"),
                           {"Sim", "Não"}) == "Sim")
            throw db::EAbort();
        // Items are counted apart from the headers, so an operation used in both places asks
        // twice, and both questions must be passed to save.
        const int itens = ContaDocumentosOperacao("MEITCFOP", "ACEM14IT", chave);
        if (itens > 0 &&
            MostraPergunta("A Operação [" + codigo + QStringLiteral("] está sendo utilizada para apuração de impostos em [") +
                               QString::number(itens) + QStringLiteral("] Itens de Documentos. Cancelar Alteração?"),
                           {"Sim", "Não"}) == "Sim")
            throw db::EAbort();
    }
    // the use password is kept only as its hash
    db::Field& senha = ds.FieldByName("OFSENHA");
    // The test for an existing hash keeps later saves from hashing the hash, which would make the
    // password unusable. An empty password stays empty.
    if (!senha.AsString().isEmpty() && !os::IsPasswordHash(senha.AsString()))
        senha.SetAsString(os::HashPassword(senha.AsString()));
    // Runs last, so it sees the record as the steps above have left it.
    DrvDevVerificarEvento(ds, "BEFOREPOST");
}

// Guards the kind when it is typed in. A record being inserted skips the count, because its code
// has no stored old value to look for.
void TdmFiscal::quOperacaoTIPO_OPSetText(db::Field& f, const QString& texto)
{
    if (quOperacao.State() != db::DataSetState::dsInsert) {
        const int documentos = ContaDocumentosOperacao("OPERACAO_DOC", "ACEM1401",
                                                       quOperacao.FieldByName("COD_OP").OldValue());
        if (documentos > 0)
            MostraAviso(QStringLiteral("O Tipo da Operação não pode ser alterado, pois existem ") +
                            QString::number(documentos) + QStringLiteral(" documentos que usam esta operação"),
                        true);
    }
    // An entry handler has to store the value itself; leaving before this line keeps the previous
    // kind.
    f.SetAsString(texto);
}

// When headers still use the operation, asks for a replacement code and moves the documents to it
// before the delete goes on. Aborting at either prompt stops the delete before anything is moved.
// At the end it saves what quOperacaoAfterDelete needs for the audit.
void TdmFiscal::quOperacaoBeforeDelete(db::DataSet& ds)
{
    TraceScope t("[TdmGlobal.quOperacaoBeforeDelete]");
    const QString codigo = ds.FieldByName("COD_OP").AsString();
    const QVariant chave = ds.FieldByName("COD_OP").OldValue();
    const int documentos = ContaDocumentosOperacao("OPERACAO_DOC", "ACEM1401", chave);
    if (documentos > 0) {
        // Any answer other than "Sim", including a closed dialog, abandons the delete.
        if (MostraPergunta(QStringLiteral("Operação selecionada não pode ser excluída sem transferência, pois existem ") +
                               QString::number(documentos) +
                               QStringLiteral(" documentos que usam esta operação. Deseja continuar?"),
                           {"Sim", "Não"}) != "Sim")
            throw db::EAbort();
        QString novo;
        if (!Seleciona1Texto(QStringLiteral("Exclusão de Operação"),
                             QStringLiteral("Informe o código da operação a ser aplicado para os documentos que utilizam a operação ") + codigo,
                             novo))
            throw db::EAbort();
        novo = novo.trimmed();
        // Checked after trimming: one to five characters are accepted.
        if (novo.isEmpty() || novo.size() > 5)
            MostraErro(QStringLiteral("Código da operação inválida"));
        // The replacement must exist before the move, otherwise the documents would point to an
        // operation that is not in the register.
        if (Ler("select count(*) as TOTAL from AFVC0901 where COD_OP = :CODIGO", {chaves::ValorOperacao(novo)})
                .value("TOTAL")
                .toInt() == 0)
            MostraErro(QStringLiteral("Código da Operação não cadastrada. Exclusão abortada."));
        // headers, items and the items' tax operation move together, or none of them
        db::Query q(&dm_.Database1, &dm_.IBTransaction1, "quTransfereOperacao");
        // The query is declared outside the try so that the handler can still read the statement
        // and parameters that were in use when it failed.
        try {
            dm_.UmaUnidade("SP_TRANSFERE_OPERACAO", [&] {
                // The two item columns are moved by separate statements because an item may hold
                // the old code in one and a different code in the other; each update touches only
                // the rows where its own column matches.
                for (const char* sql : {"update ACEM1401 set OPERACAO_DOC = :NOVO where OPERACAO_DOC = :ANTIGO",
                                        "update ACEM14IT set COD_OP = :NOVO where COD_OP = :ANTIGO",
                                        "update ACEM14IT set MEITCFOP = :NOVO where MEITCFOP = :ANTIGO"}) {
                    q.SetSQLText(sql);
                    q.ParamByName("NOVO").SetAsString(novo);
                    q.ParamByName("ANTIGO").SetValue(chave);
                    TraceSQL(t, q);
                    q.ExecSQL();
                }
            });
        } catch (const db::EAbort&) {
            // Passed on as it is, so that a cancelled operation is not recorded and shown as a
            // database failure.
            throw;
        } catch (const std::exception& e) {
            const QString sql = GetSQLtextComParametros(q, true);
            TratarExcecaoBanco("TdmGlobal.quOperacaoBeforeDelete", e, sql);
            MostraErro(QStringLiteral("Não foi possível transferir os documentos para a operação ") + novo + "\r" +
                       TratarExcecao(e));
        }
        MostraAviso(QStringLiteral("Operação efetuada com sucesso!"));
    }
    // Once the delete is done the row can no longer be read, so code, kind and description are
    // joined with slashes here for the log.
    operacaoExcluida_ = codigo + "/" + ds.FieldByName("TIPO_OP").AsString() + "/" + ds.FieldByName("DESC_OP_NF").AsString();
    // Emptied first, since the member may still hold a key from an earlier delete, including one
    // that failed after this handler.
    chaveOperacaoExcluida_.clear();
    dm_.MontaChavePrimariaExcluida(chaveOperacaoExcluida_, ds);
}

// Works from the two members filled by quOperacaoBeforeDelete. The dataset no longer stands on the
// deleted row, so its fields must not be used for the log.
void TdmFiscal::quOperacaoAfterDelete(db::DataSet& ds)
{
    DrvDevVerificarEvento(ds, "AFTERDELETE");
    dm_.GravaLog(IbUserName, QStringLiteral("Deletou Operação"),
                 QStringLiteral("Código/Tipo/Descrição: ") + operacaoExcluida_, "AFVC0901", QDate::currentDate(),
                 QTime::currentTime());
    dm_.GravaChavePrimariaExcluida(chaveOperacaoExcluida_, "AFVC0901");
}

// Copies a row of the register under a new code with a single insert from select. Returns false
// when the user declines and true when the copy succeeds; a cancellation is thrown on to the
// caller.
bool TdmFiscal::DuplicaCadastroOperacaoTransacao(const QString& sOrigem, const QString& sNovo)
{
    TraceScope t("[" + nomeDuplica + "]");
    if (MostraPergunta(QStringLiteral("Confirma Cópia da Operação/Transação[") + sOrigem + "]?", {"Sim", "Não"}) != "Sim")
        return false;
    dm_.ConfirmaRetendo();
    // The columns are listed at run time, so a column added to the table is copied without a
    // change here. The same list serves both halves and keeps them aligned: with "A,B" the
    // statement becomes insert into AFVC0901 (COD_OP,A,B) select :NOVO,A,B. COD_OP is left out
    // because it receives the new code.
    const QString colunas = dm_.RetornarCamposVariosExceto("AFVC0901", ",", {"COD_OP"});
    // Kept outside the lambda for the error report; it is still empty if the failure comes before
    // the statement is built.
    QString sql;
    try {
        dm_.GravaComitando("SP_DUPLICA_OPERACAO", [&](db::Transaction& tr) {
            db::Query q(&dm_.Database1, &tr, "quDuplicaOperacao");
            q.SetSQLText("insert into AFVC0901 (COD_OP" + (colunas.isEmpty() ? QString() : "," + colunas) +
                         ")\nselect :NOVO" + (colunas.isEmpty() ? QString() : "," + colunas) +
                         " from AFVC0901 where COD_OP = :ORIGEM");
            q.ParamByName("NOVO").SetAsString(sNovo.trimmed());
            q.ParamByName("ORIGEM").SetAsString(sOrigem.trimmed());
            sql = GetSQLtextComParametros(q, true);
            TraceSQL(t, q);
            q.ExecSQL();
            // An insert from select that finds no source row succeeds with nothing inserted, so
            // that case is turned into an error here.
            if (q.RowsAffected() == 0)
                throw db::EDatabaseError(QStringLiteral("Operação/Transação ") + sOrigem +
                                         QStringLiteral(" não encontrada."));
            MostraAviso(QStringLiteral("Novo Cadastro \"Operação/Transação:") + sNovo +
                        QStringLiteral("\" efetuado com sucesso!"));
        });
        return true;
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        TratarExcecaoBanco(nomeDuplica, e, sql);
        MostraErro(QStringLiteral("Falha ao duplicar Cadastro da Operação/Transação.\r") + TratarExcecao(e));
    }
}

// ---------------------------------------------------------------- calculated columns, CFOP entry, audit
namespace {

// cut or padded on the right with blanks
QString Ajusta(const QString& texto, int tamanho) { return texto.left(tamanho).leftJustified(tamanho, ' '); }

// Differs from TextoOp in two ways: a missing column gives an empty text, and blanks are not
// trimmed.
QString TextoCampo(db::DataSet& ds, const char* campo)
{
    const db::Field* f = ds.FindField(campo);
    return f ? f->AsString() : QString();
}

} // namespace

// Fills the two calculated columns from the current row. An unknown kind leaves EntradaSaida
// empty, and columns missing from the dataset are treated as empty texts.
void TdmFiscal::quOperacaoCalcFields(db::DataSet& ds)
{
    const TipoOperacaoDef* tipo = TipoOperacaoPorCodigo(TextoCampo(ds, "TIPO_OP"));
    ds.FieldByName("EntradaSaida").SetAsString(!tipo ? QString() : tipo->entrada ? QStringLiteral("Entrada")
                                                                                   : QStringLiteral("Saída"));
    const QString modo = dm_.ParamEmpresa("MODOPROCURAOPERACAO").trimmed();
    const QString codigo = TextoCampo(ds, "COD_OP"), cfop = TextoCampo(ds, "COD_NATUREZA"),
                  descricao = TextoCampo(ds, "DESC_OP_NF");
    QString texto = descricao;
    // Fixed widths keep the parts aligned in a list. For code 12, CFOP 5102 and "Venda", mode "I"
    // gives "12   -5102 -Venda". Mode "D" cuts the description to 45 characters, so the code
    // starts at the 47th position. Other modes show the description alone.
    if (modo == "I")
        texto = Ajusta(codigo, 5) + "-" + Ajusta(cfop, 5) + "-" + descricao;
    else if (modo == "D")
        texto = Ajusta(descricao, 45) + "-" + Ajusta(codigo, 5) + "-" + Ajusta(cfop, 5);
    ds.FieldByName("Descricao").SetAsString(texto);
}

void TdmFiscal::quOperacaoCOD_NATUREZASetText(db::Field& f, const QString& texto)
{
    TraceScope t("[TdmGlobal.quOperacaoCOD_NATUREZASetText]");
    bool inteiro = false;
    texto.trimmed().toLongLong(&inteiro);
    // An empty entry is not a number either, so it is refused as well. Returning here leaves the
    // field with its previous value.
    if (!inteiro) {
        MostraAviso(QStringLiteral("Valor do Campo Deve Ser um Número Inteiro"));
        return;
    }
    // Stored before the lookup, so the CFOP stays even if the user declines the description
    // offered below.
    f.SetAsString(texto);
    const QVariantMap livro = LerConsulta("TdmGlobal.quOperacaoCOD_NATUREZASetText",
                                          "select first 1 DESCRICAO from ALFC2101 where CODIGO_OPERACAO = :CFOP", {texto});
    // A CFOP missing from the book is accepted at this point; quOperacaoBeforePost tests for it
    // when the record is saved.
    if (livro.isEmpty())
        return;
    if (MostraPergunta(QStringLiteral("Deseja carregar descrição do cadastro de CFOP do livro fiscal?"),
                       {"Sim", "Não"}) != "Sim")
        return;
    db::DataSet& ds = f.Owner();
    ds.FieldByName("DESC_OP_NF").SetAsString(livro.value("DESCRICAO").toString());
    // Read back from DESC_OP_NF, so both columns carry the text as the first field holds it.
    ds.FieldByName("DESC_NATUREZA").SetAsString(ds.FieldByName("DESC_OP_NF").AsString());
}

// Runs after inserts as well as edits, with the same "Alterou" wording for both. The log entry and
// the event come before ConfirmaRetendo, so what they write is not left for a later confirmation.
void TdmFiscal::quOperacaoAfterPost(db::DataSet& ds)
{
    dm_.GravaLog(IbUserName,
                 "Alterou Operacao:" + ds.FieldByName("COD_OP").AsString() + " CFOP:" +
                     ds.FieldByName("COD_NATUREZA").AsString(),
                 " Tipo" + LegendaTipoOperacao(ds.FieldByName("TIPO_OP").AsString()), "AFVC0901", QDate::currentDate(),
                 QTime::currentTime());
    DrvDevVerificarEvento(ds, "AFTERPOST");
    dm_.ConfirmaRetendo();
}

// ---------------------------------------------------------------- the entry operations and the open request
void TdmFiscal::PreparaOperacaoEntrada()
{
    // The coalesce matters: comparing a null OFCUPOMFISCAL with 'I' gives unknown, and the row
    // would drop out of the list. The kinds are spelled out in the text, so a new entry kind must
    // be added here to appear.
    quOperacaoEntrada.SetSQLText("select Ope.COD_NATUREZA, Ope.COD_OP, Ope.DESC_NATUREZA, Ope.DESC_OP_NF, Ope.TIPO_OP"
                                 " from AFVC0901 Ope where Ope.TIPO_OP in ('5', 'A', 'D', '0')"
                                 " and coalesce(Ope.OFCUPOMFISCAL, '') <> 'I' order by Ope.COD_OP");
    // A null label leaves the column with its default caption.
    const std::pair<const char*, const char*> rotulos[] = {{"COD_NATUREZA", "CFOP"},
                                                           {"COD_OP", "Código Operação"},
                                                           {"DESC_NATUREZA", "Descrição Natureza"},
                                                           {"DESC_OP_NF", "Descrição Operação"},
                                                           {"TIPO_OP", nullptr}};
    for (const auto& [campo, rotulo] : rotulos) {
        if (quOperacaoEntrada.FindField(campo))
            continue;
        // COD_OP is declared as an integer here, while the other four columns are texts.
        db::Field& f = quOperacaoEntrada.AddField(campo, QLatin1String(campo) == QLatin1String("COD_OP")
                                                              ? db::FieldType::ftInteger
                                                              : db::FieldType::ftString);
        if (rotulo)
            f.DisplayLabel = QString::fromUtf8(rotulo);
    }
    // Must stay ahead of the AfterOpen assignment: the handler below captures what is attached at
    // that moment, so anything this call installs there keeps running.
    dm_.LigarTrace(quOperacaoEntrada);
    // the first rows fetched at once, as the pickers show them
    quOperacaoEntrada.AfterOpen = [rastro = quOperacaoEntrada.AfterOpen](db::DataSet& ds) {
        if (rastro)
            rastro(ds);
        // From the first row, moving by 7 reaches the eighth, which brings in eight rows; First
        // then puts the cursor back at the top.
        ds.MoveBy(7);
        ds.First();
    };
    dm_.RegistrarDataSet(quOperacaoEntrada);
}

// Moves the register to a code typed as text, so " 12 " looks for 12. A text that is not a number,
// or a closed dataset, does nothing and gives no message. The result of Locate is not passed on,
// so callers cannot tell from here whether the code was found.
void TdmFiscal::LocalizaOperacao(const QString& sCodigo)
{
    bool numero = false;
    const int codigo = sCodigo.trimmed().toInt(&numero);
    if (!numero || !quOperacao.Active())
        return;
    quOperacao.Locate("COD_OP", codigo);
}
