// Work on stored documents: the partner deletion guard, the renumbering of a document with its cascades, and
// the calls that hand an electronic document to its sibling package.
#include "fiscal/dmFiscal.h"
#include "fiscal/uOperacoes.h"
#include "fiscal/uServicosFinanceiro.h"
#include "core/uDataSetAcima.h"
#include "partners/dmParceiros.h"
#include "core/uDataModInterno.h"
#include "core/uExcecao.h"
#include "core/uSQL.h"
#include "core/uSessao.h"
#include "core/uSQLTrace.h"
#include "platform/db/Errors.h"
#include "platform/siblings/Siblings.h"
#include <QDate>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <exception>
#include <QList>

namespace {

// A customer's or partner's deletion asks about its fiscal documents first.
const bool notaFiscalParceiroRegistrada = [] {
    // Runs once, while the statics are initialised, and only stores the function; the constant
    // exists to trigger that. dmFiscal() is asked at each call and not here, so the data module
    // need not exist yet at this point. If there is none when a partner is deleted, no question is
    // asked.
    ServicoNotaFiscalParceiro() = [](const QString& tipo, const QString& codigo) {
        if (TdmFiscal* f = dmFiscal())
            f->VerificaExistenciaNotaFiscalFornecedorCliente(tipo, codigo);
    };
    return true;
}();

// The package's answer in the fifth (var) argument; the password is passed on and never traced here.
QString ExecutaProcedimentoEletronico(const QString& pacote, const QString& entrada, const QString& acao,
                                      const QString& sql)
{
    TraceScope t("TdmGlobal." + entrada);
    t("Ação: " + acao);
    // The places are fixed: action, query, user, password, answer. The list needs a name because
    // Call writes into its last element, read back by index 4; an argument added in front would
    // shift it. If the package leaves that element alone, the result is an empty text.
    QVariantList args{acao, sql, IbUserName, IbPassword, QString()};
    siblings::Call(pacote, entrada, args);
    const QString resultado = args.value(4).toString();
    t("Resultado: " + resultado);
    return resultado;
}

} // namespace

// ---------------------------------------------------------------- electronic documents
QString TdmFiscal::NFEExecutarProcedimento(const QString& sAcao, const QString& sSQL)
{
    // The three procedures differ only in package and entry name, and the answer goes back
    // uninterpreted. AlteraNumeracaoNotaFiscal, for one, sends "N" and stops on "B".
    return ExecutaProcedimentoEletronico("Mor3Nfe70", "NFEExecutarProcedimento", sAcao, sSQL);
}

QString TdmFiscal::NFSEExecutarProcedimento(const QString& sAcao, const QString& sSQL)
{
    return ExecutaProcedimentoEletronico("Mor3NFS70", "NFSEExecutarProcedimento", sAcao, sSQL);
}

QString TdmFiscal::NFCEExecutarProcedimento(const QString& sAcao, const QString& sSQL)
{
    return ExecutaProcedimentoEletronico("Mor3NFC70", "NFCEExecutarProcedimento", sAcao, sSQL);
}

bool TdmFiscal::NFCCancelaNota(const QString& sDocumento, const QString& sSerie, const QString& sCliente,
                               const QString& sOperacao, const QString& sFilial)
{
    TraceScope t("TdmGlobal.NFCCancelaNota");
    // The answer is the return value here, not a var argument. No answer must be told apart from a
    // false one, which toBool alone would not do.
    const QVariant r = siblings::Call("Mor3NFC70", "NFCCancelaNota", {sDocumento, sSerie, sCliente, sOperacao, sFilial});
    // the stand-in answers nothing: the cancellation goes on
    return r.isValid() ? r.toBool() : true;
}

// ---------------------------------------------------------------- partner deletion guard
void TdmFiscal::VerificaExistenciaNotaFiscalFornecedorCliente(const QString& sTipo, const QString& sCodigo)
{
    // Returning lets the partner's deletion go on; db::Abort stops it. On the way the user may
    // have a supplier's product links and the partner's documents removed.
    TraceScope t("TdmGlobal.VerificaExistenciaNotaFiscalFornecedorCliente");
    const bool fornecedor = sTipo == "F";
    const QString tiposEntrada = "'5','A','D','0'";
    // "F" takes the operation types in the list, any other sTipo those outside it, so documents of
    // the opposite kind are neither counted nor deleted. The count, the product list and both
    // deletes share this text, which keeps them on the same set; each must therefore name AFVC0901
    // as Ope.
    const QString condicaoTipo = fornecedor ? "Ope.TIPO_OP in (" + tiposEntrada + ")"
                                            : "Ope.TIPO_OP not in (" + tiposEntrada + ")";
    const int documentos = Ler("select count(*) as N from ACEM1401 Mov join AFVC0901 Ope on Ope.COD_OP = Mov.OPERACAO_DOC"
                               " where Mov.COD_CLI = :C and " + condicaoTipo, {sCodigo}).value("N").toInt();
    if (fornecedor) {
        // A failure with the product links is only traced, and the guard goes on to the documents.
        // The abort has its own catch ahead of the general one, so that it is not reduced to a
        // trace line.
        try {
            if (!Ler("select first 1 1 as EXISTE from AUGM2101 where FORNECEDOR = :F", {sCodigo}).isEmpty() &&
                MostraPergunta("O fornecedor possui registros em Produtos X Fornecedor. Deseja excluir este registros?",
                               {"Sim", "Não"}) == "Sim")
                dm_.ExecutaNaQuery("VerificaExistenciaNotaFiscalFornecedorCliente",
                                   "delete from AUGM2101 where FORNECEDOR = :F", dm_.quExec, {sCodigo});
        } catch (const db::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            t(QString("Produtos X Fornecedor: ") + e.what());
        }
    }
    if (documentos <= 0)
        return;
    const QString r = MostraPergunta("O cliente/fornecedor possui " + QString::number(documentos) +
                                         " notas fiscais. Desejar continuar, excluir ou cancelar operação?",
                                     {"Continuar", "Excluir NF's", "Cancelar"});
    if (r == "Continuar")
        return;
    // Whatever is not one of the two named answers counts as a cancel.
    if (r != "Excluir NF's")
        db::Abort();
    if (MostraPergunta("Tem certeza de que deseja Excluir as notas fiscais? Seu nome de usuário será registrado no controle de tarefas!", {"Sim", "Não"}) != "Sim")
        db::Abort();

    // the products of the items that go, for their positions afterwards
    QStringList produtos;
    {
        // Has to run before the deletes, which remove the very item rows this list is read from.
        // The distinct keeps a product sold in many documents from being recomputed many times.
        auto q = dm_.CriarIbQuery();
        q->SetSQLText("select distinct It.CODIGOPRODUTO from ACEM14IT It join AFVC0901 Ope on Ope.COD_OP = It.COD_OP"
                      " where It.COD_CLI = :C and It.CODIGOPRODUTO is not null and " + condicaoTipo);
        q->ParamByName("C").SetAsString(sCodigo);
        q->Open();
        for (; !q->Eof(); q->Next())
            produtos << q->Fields(0).AsString();
        q->Close();
    }
    dm_.ExecutaNaQuery("VerificaExistenciaNotaFiscalFornecedorCliente",
                       "delete from ACEM1401 Mov where Mov.COD_CLI = :C and exists (select 1 from AFVC0901 Ope"
                       " where Ope.COD_OP = Mov.OPERACAO_DOC and " + condicaoTipo + ")", dm_.quExec, {sCodigo});
    // Items are matched by their own customer and operation, not through the header, so it does
    // not matter that the headers are already gone.
    dm_.ExecutaNaQuery("VerificaExistenciaNotaFiscalFornecedorCliente",
                       "delete from ACEM14IT It where It.COD_CLI = :C and exists (select 1 from AFVC0901 Ope"
                       " where Ope.COD_OP = It.COD_OP and " + condicaoTipo + ")", dm_.quExec, {sCodigo});
    dm_.GravaLog(IbUserName,
                 (fornecedor ? "Deletou TODAS NOTAS FISCAIS do Fornecedor " : "Deletou TODAS NOTAS FISCAIS do cliente ") +
                     sCodigo,
                 QString(), "ACEM1401", QDate::currentDate(), QTime::currentTime());
    // the documents went without their stock: recompute the positions on the caller's transaction, which the
    // partner's own delete commits (under PRSALVARPOSICAO "S" the triggers already did it)
    if (dm_.ParamEmpresa("PRSALVARPOSICAO") != "S")
        for (const QString& p : produtos)
            PosicaoEstoqueSemComitar(p);
}

// ---------------------------------------------------------------- renumbering
void TdmFiscal::AlteraNumeracaoNotaFiscal(const QString& sNovoNumero, const QString& sNumeroAntigo,
                                          const QString& sOperacao, const QString& sCliente,
                                          const QString& sNovaSerie, const QString& sSerieAntiga,
                                          const QString& sFilial)
{
    // What can speak against the change is checked first, then quMov is closed, then the tables
    // change as one unit. The receivables follow only after success and with the user's consent.
    TraceScope t("TdmGlobal.AlteraNumeracaoNotaFiscal");
    if (dm_.ParamEmpresa("UGALTERANUMERONF") == "S" && !UsuarioMestre())
        MostraAviso("O sistema está configurado para permitir alteração de numeração apenas pelo usuário administrador! Operação Abortada.", true);
    // The package is asked only when NFE is "S" and the old series is an electronic one. This must
    // come before quMov is closed, as its query text is handed over.
    if (dm_.ParamEmpresa("NFE") == "S" && SerieNFe(sSerieAntiga) &&
        NFEExecutarProcedimento("N", quMov.SQLText()) == "B") {
        t("Abortou Procedimento");
        db::Abort();
    }
    const QString tipo = Ler("select TIPO_OP from AFVC0901 where COD_OP = :O", {sOperacao}).value("TIPO_OP").toString().trimmed();
    // Decides two things below: whether the partner belongs to the duplicate test, and whether the
    // AVEC85IT step is skipped.
    const bool entrada = TipoOperacaoEhEntrada(tipo);
    if (sNovoNumero.trimmed().size() > 6)
        MostraAviso("Número Inválido", true);
    bool ok = false;
    const int n = sNovoNumero.trimmed().toInt(&ok);
    if (!ok)
        MostraAviso("Novo Número da Nota Fiscal inválido.", true);
    // Parsing and padding give one stored form: "123" and "000123" both become "000123". The old
    // number is only trimmed, because it has to match the stored text as it is.
    const QString novo = QString::number(n).rightJustified(6, '0');
    const QString antigo = sNumeroAntigo.trimmed();

    QString duplicado = "select first 1 1 as EXISTE from ACEM1401 where DOCUMENTO = :D and SERIE_DOC = :S"
                        " and LOCAL_DOC = :F";
    QVariantList chave{novo, sNovaSerie, sFilial};
    // An incoming number must be new only for the same partner, so two suppliers may both have
    // 000123 in one series and branch; an outgoing one must be new for all. The value is added
    // together with its condition, in placeholder order.
    if (entrada) {
        duplicado += " and COD_CLI = :C";
        chave << sCliente;
    }
    if (!Ler(duplicado, chave).isEmpty())
        MostraAviso("Já existe um documento com essa numeração informada", true);

    if (dm_.ParamEmpresa("UGUTILIZAINTEGRA") == "S") {
        // quMov has to hold the document when the key change is recorded. Numbers are compared as
        // integers, so "000123" and "123" count as the same and spare a reload.
        if (!quMov.Active() || quMov.FieldByName("DOCUMENTO").AsString().toInt() != antigo.toInt())
            CarregarDocumento(antigo, sCliente, sSerieAntiga, sOperacao, sFilial);
        dm_.GravaTrocaChavePrimariaAcem14it(QString(), "ACEM14IT");
    }
    quMov.Close();

    // every cascade on the main transaction, one commit: a failure undoes them all
    const QString obsAntiga = sFilial + antigo + sSerieAntiga + sOperacao + sCliente;
    // The parts are joined without separators, in the same order as in obsAntiga. Branch 01,
    // number 000123, series 1, operation 501 and customer 77 give "01000123150177"; with the new
    // number 000200 it becomes "01000200150177".
    const QString obsNova = sFilial + novo + sNovaSerie + sOperacao + sCliente;
    // valores is bound by position, so it must follow the placeholders of its own sql. The order
    // is not the same in all steps: AUGC50NS names the old series before the operation, ACEM1401
    // the other way round.
    struct Passo { QString sql; QVariantList valores; bool somenteSaida; };
    // The lot rows written by InserirItensNfPorLoteValidade carry the document's key too; without
    // the AUGC50NS step they would keep pointing to the old number.
    const QList<Passo> passos{
        {"update ACEM1401 set DOCUMENTO = :N, SERIE_DOC = :NS where DOCUMENTO = :A and OPERACAO_DOC = :O"
         " and SERIE_DOC = :AS and COD_CLI = :C and LOCAL_DOC = :F",
         {novo, sNovaSerie, antigo, sOperacao, sSerieAntiga, sCliente, sFilial}, false},
        {"update ACEM14IT set DOCUMENTO = :N, SERIE = :NS where DOCUMENTO = :A and COD_OP = :O"
         " and SERIE = :AS and COD_CLI = :C and MELOCAL = :F",
         {novo, sNovaSerie, antigo, sOperacao, sSerieAntiga, sCliente, sFilial}, false},
        {"update AVEC85IT set VEITENTREGADOCUMENTO = :N where VEITENTREGADOCUMENTO = :A", {novo, antigo}, true},
        {"update AUGC50NS set MEDOCUMENTO = :N, MESERIE = :NS where NSCODIGO is not null and MEDOCUMENTO = :A"
         " and MESERIE = :AS and OFCODIGO = :O and CLCODIGO = :C and MELOCAL = :F",
         {novo, sNovaSerie, antigo, sSerieAntiga, sOperacao, sCliente, sFilial}, false},
        {"update AUGC70OB set OBCODIGO = :N where OBID = 'M' and OBCODIGO = :A", {obsNova, obsAntiga}, false},
    };
    bool sucesso = true;
    try {
        dm_.UmaUnidade("SP_NUMERACAO_NOTA", [&] {
            for (const Passo& p : passos) {
                if (p.somenteSaida && entrada)
                    continue;
                db::Query& q = dm_.quExec;
                q.Close();
                q.SetSQLText(p.sql);
                for (int i = 0; i < p.valores.size(); ++i)
                    q.GetParams()[i].SetValue(p.valores[i]);
                // Traced after binding and before execution, so a statement that fails is in the
                // trace as well.
                TraceSQL(t, q);
                q.ExecSQL();
            }
        });
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // Keeps the success notice and the receivables question from following a failed unit.
        sucesso = false;
        TratarExcecaoBanco("TdmGlobal.AlteraNumeracaoNotaFiscal", e, dm_.quExec.SQLText());
        MostraAviso("Não foi possível alterar numeração da Nota Fiscal");
    }
    if (sucesso) {
        MostraAviso("Operação efetuada com Sucesso!");
        // ACRC5001 is not among the steps above, so its rows still carry the old number and are
        // sought by it. Being outside the unit, a "Não" here leaves the renumbering in place.
        const QVariantList receber{antigo, sCliente, sFilial};
        if (!Ler("select first 1 1 as EXISTE from ACRC5001 where NUMERO_DOCUMENTO = :A and CODIGO_CLIENTE = :C"
                 " and CODIGO_FILIAL = :F", receber).isEmpty() &&
            MostraPergunta("Existem documentos no contas a receber referentes a essa nota fiscal, deseja alterar numeração desses?", {"Sim", "Não"}) == "Sim") {
            // An open receivables data set is closed before its table changes, so that it does not
            // go on showing the old number.
            if (db::DataSet* quReceber = DataSetAcima(ServicosFinanceiro().ContasReceber))
                quReceber->Close();
            dm_.ExecutaNaQuery("TdmGlobal.AlteraNumeracaoNotaFiscal",
                               "update ACRC5001 set NUMERO_DOCUMENTO = :N where NUMERO_DOCUMENTO = :A"
                               " and CODIGO_CLIENTE = :C and CRSERIE = :AS and CODIGO_FILIAL = :F",
                               dm_.quExec, {novo, antigo, sCliente, sSerieAntiga, sFilial});
        }
    }
    dm_.GravaLog(IbUserName, "Alterou Num. da Nota Fiscal " + sNumeroAntigo + " Para " + sNovoNumero, QString(),
                 "ACEM1401", QDate::currentDate(), QTime::currentTime());
    dm_.ConfirmaRetendo();
}
