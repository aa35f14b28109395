// Purchasing e-mails: the quotation request to the suppliers of chosen products and the low-stock notice.
#include "products/dmCompras.h"
#include "products/dmComprasInterno.h"
#include "products/dmProdutos.h"
#include "products/dmProdutosInterno.h"
#include "core/uSQL.h"
#include "platform/ui/DBGrid.h"
#include "search/uPlanilhaExporta.h"
#include "shared/uGlobal.h"
#include <QApplication>
#include <QDate>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace {

// Collects recipients, attachments and text for two purchasing e-mails and hands them to the mail
// routines. The quotation request walks the grid once, gathering product codes and supplier
// addresses, then turns the codes into a product list that is written to a file and attached. The
// low-stock notice takes its recipient from one line of a settings file, picked by the product
// origin, and its body from a second file. It sends nothing when either file, the line or the
// address is missing.
QString EmailFornecedor(const QString& fornecedor)
{
    return dmprod::Valor("select first 1 FOBS2 from AUGC0501 where FCOD = :F", {{"F", fornecedor}}).toString().trimmed();
}

} // namespace

void TdmCompras::MandaEmailOrcamentoFornecedor(ui::DBGrid& grade, const QString& sCampoCodigo)
{
    TraceScope t("TdmGlobal.MandaEmailOrcamentoFornecedor");
    db::DataSet* ds = grade.DataSet();
    if (!ds || !ds->Active())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ds->DisableControls();
    db::Query produtos(&dm_.Database1, &dm_.IBTransaction1, "quProdutosOrcamento");
    // The destructor runs on each way out from here, including the EAbort below, so the cursor,
    // the grid and the queries are always restored. It is declared after produtos and therefore
    // runs while that query still exists. The grid is left on its first row.
    struct Fim {
        db::DataSet& ds;
        db::Query& produtos;
        ~Fim()
        {
            produtos.Close();
            if (TdmProdutos* p = dmProdutos())
                p->quProdXForn.Close();
            ds.First();
            ds.EnableControls();
            QApplication::restoreOverrideCursor();
        }
    } fim{*ds, produtos};
    // With no row selected, the whole grid is taken.
    const bool todas = grade.SelectedCount() == 0;
    QStringList codigos;
    QString destinatarios;
    // Starts at 1 for the generated product list; each product with a file of its own adds one.
    // Two such products give 3, and only a value above 1 makes the file query below worth running.
    int anexos = 1;
    for (ds->First(); !ds->Eof(); ds->Next()) {
        if (!todas && !grade.IsSelected(ds->GetBookmark()))
            continue;
        const QString codigo = ds->FieldByName(sCampoCodigo).AsString().trimmed();
        codigos << StrToSQL(codigo);
        const QVariantList p = dmprod::Linha("select PRARQUIVO, COD_FORNECEDOR from ACEC1101 where CODIGO = :C",
                                             {{"C", codigo}});
        if (!p.value(0).toString().trimmed().isEmpty())
            ++anexos;
        const QString email = EmailFornecedor(p.value(1).toString().trimmed());
        if (!email.isEmpty())
            destinatarios += "; " + email;
        db::Query relacao(&dm_.Database1, &dm_.IBTransaction1, "quRelacaoOrcamento");
        relacao.SetSQLText("select FORNECEDOR from AUGM2101 where PRODUTO = :P");
        relacao.ParamByName("P").SetAsString(codigo);
        for (relacao.Open(); !relacao.Eof(); relacao.Next())
            if (const QString e = EmailFornecedor(relacao.Fields(0).AsString().trimmed()); !e.isEmpty())
                destinatarios += "; " + e;
        relacao.Close();
    }
    // Keeps the "in" lists valid when no code was gathered: "in (' ')" finds nothing, while "in
    // ()" would be a syntax error.
    codigos << "' '";
    produtos.SetSQLText("select Codigo, Descricao, Complemento_desc as Complemento, 0 as Preco   from acec1101 where codigo in (" +
                        codigos.join(',') + ")");
    produtos.Open();
    if (produtos.IsEmpty() &&
        MostraPergunta("Não há produtos selecionados ou produtos não possuem fornecedores cadastrados! Tem certeza de que deseja continuar?",
                       {"Sim", "Não"}) != "Sim")
        throw db::EAbort();
    // Position 0 is reserved for the generated list, whose name is known only after the format is
    // chosen; the products' own files follow it.
    QStringList lista{QString()};
    if (anexos > 1) {
        db::Query arquivos(&dm_.Database1, &dm_.IBTransaction1, "quArquivosOrcamento");
        arquivos.SetSQLText("select PRARQUIVO from ACEC1101 where codigo in (" + codigos.join(',') +
                            ") and PRARQUIVO is not null");
        for (arquivos.Open(); !arquivos.Eof(); arquivos.Next())
            if (const QString a = arquivos.Fields(0).AsString().trimmed(); !a.isEmpty())
                lista << a;
        arquivos.Close();
    }
    const QString base = ArquivoPrograma("Orcamento" + QDate::currentDate().toString("ddMMyy"));
    if (MostraPergunta("Deseja mandar em arquivo texto ou excel?", {"Texto", "Excel"}) == "Texto") {
        lista[0] = base + ".txt";
        dm_.GeraTexto(produtos, lista[0], 2, 8, true);
    } else {
        GeraExcelFile(&produtos, base + ".xls");
        lista[0] = ArquivoPlanilha(base + ".xls");
    }
    QStringList para;
    // The text starts with a separator, so "; a; b" splits into " a" and " b", which are trimmed
    // into two recipients.
    for (const QString& e : destinatarios.split(';', Qt::SkipEmptyParts))
        if (!e.trimmed().isEmpty())
            para << e.trimmed();
    EnviaEmail(para, {}, {}, lista, QString(), QString(), "Requisição de Orçamento Via E-mail",
               "Requisição de Orçamento Via E-mail", false, true);
}

void TdmCompras::MandaEmailBaixaEstoqueAbaixoMinimo(int iOrigem, const QString& sArquivo)
{
    TraceScope t("TdmGlobal.MandaEmailBaixaEstoqueAbaixoMinimo");
    t("iOrigProduto:" + QString::number(iOrigem));
    t("sArqMail:" + sArquivo);
    const QString enderecos = ArquivoPrograma("EmailBaixaOrigMin.ini"), aviso = ArquivoPrograma(sArquivo);
    const bool temEnderecos = QFileInfo::exists(enderecos), temAviso = QFileInfo::exists(aviso);
    t("Arq 1:" + enderecos + "(" + (temEnderecos ? "Encontrou" : "Não Achou") + ")");
    t("Arq 1:" + aviso + "(" + (temAviso ? "Encontrou" : "Não Achou") + ")");
    if (!temEnderecos || !temAviso)
        return;
    const QStringList linhas = LerLinhasArquivo(enderecos);
    // The origin is a zero-based line index: a file of three lines serves origins 0 to 2.
    if (iOrigem < 0 || iOrigem >= linhas.size()) {
        // every origin the callers use needs its line: without one nothing is sent
        t("origem sem linha em EmailBaixaOrigMin.ini: nada enviado");
        return;
    }
    const QString email = linhas.at(iOrigem).trimmed();
    t("sMail:" + email);
    if (email.isEmpty())
        return;
    const QString corpo = LerLinhasArquivo(aviso).join("\r\n");
    MostraAviso("Enviando mensagem de estoque mínimo para:" + email + "\r" + corpo);
    EnviarEmail(RetornaLinhaArquivoTexto("CfgEmail.ini", 1), "Aviso Produto abaixo estoque mínimo",
                email, corpo, QString());
}
