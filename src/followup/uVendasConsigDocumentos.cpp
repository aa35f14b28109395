// The sales order a consignment settlement turns into (methods of TfmVendasConsignacao).
#include "followup/uVendasConsig.h"
#include "core/uDataMod.h"
#include "core/uJanelasModulo.h"
#include "core/uPrincipal.h"
#include "core/uSessao.h"
#include "partners/uPesquisaCliente.h"
#include "platform/db/Errors.h"
#include "platform/db/Field.h"
#include "platform/ui/DBControls.h"
#include "sales/dmVendas.h"
#include "ui_uVendasConsig.h"
#include <QCheckBox>
#include <QDateTime>
#include <QGuiApplication>
#include <QLineEdit>

double TfmVendasConsignacao::QuantidadeAcerto(db::DataSet& linha) const
{
    return ui_->ckDevolParcial->isChecked() ? linha.FieldByName("mtacerto").AsFloat() : linha.FieldByName("saldo").AsFloat();
}

bool TfmVendasConsignacao::HaQuantidadeParaAcerto()
{
    const int atual = JvAcerto.RecNo();
    bool ha = false;
    for (JvAcerto.First(); !JvAcerto.Eof() && !ha; JvAcerto.Next())
        ha = JvAcerto.FieldByName("flag").AsString() == "1" && QuantidadeAcerto(JvAcerto) > 0;
    if (atual > 0) JvAcerto.SetRecNo(atual);
    return ha;
}

void TfmVendasConsignacao::bbGerarSaidaClick()
{
    if (JvAcerto.Active() && !JvAcerto.IsEmpty() && JvAcerto.FieldByName("flag").AsString() == "2")
        MostraAviso(QString::fromUtf8("Não é permitido gerar saída a partir de um acerto."), true);
    QString cliente = ui_->dbcbCliente->KeyValue().toString();
    if (ui_->ckInformarCliente->isChecked()) {
        QString resposta = "Novo Cliente";
        if (!ui_->dbcbCliente->currentText().trimmed().isEmpty())
            resposta = MostraPergunta("Deseja usar o Cliente Atual ou Escolher outro Cliente?",
                                      {"Cliente Atual", "Novo Cliente", "Cancelar"});
        if (resposta == "Cancelar" || resposta.isEmpty()) MostraAviso(QString::fromUtf8("Operação Cancelada."), true);
        if (resposta == "Novo Cliente") {
            QString nome, codigo, tipo;
            if (SelecionaCliente(nome, codigo, tipo, false) && !codigo.isEmpty()) cliente = codigo;
        }
        EmitirVendaAcerto(cliente);
        return;
    }
    if (ui_->dbcbCliente->currentText().trimmed().isEmpty()) MostraAviso(QString::fromUtf8("Cliente Inválido!"), true);
    const QString texto = ui_->ckDevolParcial->isChecked()
                              ? QString::fromUtf8("Tem certeza de que deseja efetuar venda sem baixa de estoque das quantidades inseridas no \"Novo Acerto\", para cliente ")
                              : QString::fromUtf8("Tem certeza de que deseja efetuar venda sem baixa de estoque das quantidades contidas na coluna \"Saldo\", para cliente ");
    auto q = dmGlobal->CriarIbQuery();
    q->SetSQLText("select NOME from AUGC0301 where CODIGO_CLIENTE = :C");
    q->ParamByName("C").SetAsString(cliente);
    q->Open();
    const QString nome = q->IsEmpty() ? QString() : q->Fields(0).AsString();
    if (MostraPergunta(texto + cliente + " - " + nome + "?", {"Sim", "Não"}) == "Sim") EmitirVendaAcerto(cliente);
}

QString TfmVendasConsignacao::InserirPedidoConsignadoReferente(const QString& pedido)
{
    TraceScope t("[TfmVendasConsignacao.InserirPedidoConsignadoReferente]");
    try {
        const QString numero = dmVendas()->ProximoNumeroVendas(dmGlobal->ParamEmpresa("CODIGO"), "0", {});
        QStringList colunas = dmGlobal->RetornarCamposVariosExceto("AVEC8501", ",", {"CODPK", "NUMERO_PEDIDO"}).split(',');
        for (QString& c : colunas) c = c.trimmed();
        colunas.removeAll(QString());
        auto q = dmGlobal->CriarIbQuery();
        // every other header column of the copied order is kept (its customer and operation too)
        q->SetSQLText("insert into AVEC8501 (" + colunas.join(", ") + ", NUMERO_PEDIDO) select " + colunas.join(", ") +
                      ", cast(:NOVO as varchar(20)) from AVEC8501 where NUMERO_PEDIDO = :ORIGEM");
        q->ParamByName("NOVO").SetAsString(numero);
        q->ParamByName("ORIGEM").SetAsString(pedido);
        q->ExecSQL();
        dmGlobal->ConfirmaRetendo();
        return numero;
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception&) {
        MostraErro(QString::fromUtf8("Aviso: não foi possível gerar Pedido de Pendência!"));
    }
}

QString TfmVendasConsignacao::EmitirVendaAcerto(const QString& cliente)
{
    TraceScope t("[TfmVendasConsignacao.EmitirVendaAcerto]");
    // nothing to settle: refused before anything is written
    if (!HaQuantidadeParaAcerto())
        MostraAviso(QString::fromUtf8("Não há itens com quantidade para o acerto."), true);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    JvAcerto.DisableControls();
    struct Fim {
        TfmVendasConsignacao* f;
        ~Fim()
        {
            dmGlobal->quAux.Close();
            f->JvAcerto.EnableControls();
            QGuiApplication::restoreOverrideCursor();
        }
    } fim{this};
    auto consulta = [](const QString& sql, std::initializer_list<std::pair<const char*, QVariant>> valores) {
        auto q = dmGlobal->CriarIbQuery();
        q->SetSQLText(sql);
        for (const auto& [n, v] : valores) q->ParamByName(n).SetValue(v);
        q->Open();
        return q;
    };
    QString local;
    if (dmGlobal->ParamEmpresa("NFOBRIGARLOCAL") == "S") {
        auto q = consulta("select first 1 CODIGO from ACEC1401 where LEFILIAL = :F", {{"F", dmGlobal->ParamEmpresa("CODIGO")}});
        if (q->IsEmpty())
            MostraErro(QString::fromUtf8("Local de estoque obrigatório, verificar parâmetro nos dados da empresa."));
        local = q->Fields(0).AsString();
    }
    QString operacao;
    {
        auto q = consulta("select first 1 COD_OP from AFVC0901 where COD_OP <> 0 and TIPO_OP = 'C'", {});
        if (q->IsEmpty())
            MostraErro(QString::fromUtf8("Não há operações do tipo \"C-Saída sem baixa estoque\" cadastrada. Operação Abortada!"));
        operacao = QString("%1").arg(q->Fields(0).AsString(), 5, QChar('0'));
    }
    const QString documento = JvAcerto.FieldByName("medocumento").AsString();
    const QString serie = JvAcerto.FieldByName("meserie").AsString();
    auto doc = consulta("select VENDEDOR_DOC, TAB_VENC, LOCAL_DOC, COD_PEDIDO from ACEM1401 where DOCUMENTO = :D and "
                        "SERIE_DOC = :S",
                        {{"D", documento.toInt()}, {"S", serie}});
    const QString vendedor = doc->IsEmpty() ? QString() : doc->FieldByName("VENDEDOR_DOC").AsString();
    QString tabela = doc->IsEmpty() ? QString() : doc->FieldByName("TAB_VENC").AsString();
    const QString filial = doc->IsEmpty() ? JvAcerto.FieldByName("melocal").AsString() : doc->FieldByName("LOCAL_DOC").AsString();
    if (!ui_->edTabelaVencimentoPedido->text().trimmed().isEmpty()) tabela = ui_->edTabelaVencimentoPedido->text().trimmed();
    if (!ui_->edOperacaoPedido->text().trimmed().isEmpty()) operacao = ui_->edOperacaoPedido->text().trimmed();

    QString numero;
    // the header and its items are one unit: a failing item leaves no order behind
    dmGlobal->UmaUnidade("EmitirVendaAcerto", [&] {
        PedidoNovo p;
        p.cliente = cliente;
        p.vendedor = vendedor;
        p.tabela = tabela;
        p.operacao = operacao;
        p.baixa = "C";
        p.documento = documento;
        p.serie = serie;
        p.filial = filial;
        p.dataEntrega = QDateTime(QDate::currentDate(), QTime(0, 0));
        const QString ns = dmGlobal->ParamEmpresa("UGNSESPECIFICO").trimmed();
        const QString pedidoOrigem = doc->IsEmpty() ? QString() : doc->FieldByName("COD_PEDIDO").AsString().trimmed();
        if (dmGlobal->ParamEmpresa("UGESPECIFICOEMPRESA").toInt() != 13 && (ns == "C" || ns == "2" || ns == "3") &&
            !pedidoOrigem.isEmpty())
            numero = InserirPedidoConsignadoReferente(pedidoOrigem);
        else
            numero = dmVendas()->InserirPedidoVenda(p);
        t("sNumeroPedidos=" + numero);
        for (JvAcerto.First(); !JvAcerto.Eof(); JvAcerto.Next()) {
            const double quantidade = QuantidadeAcerto(JvAcerto);
            if (JvAcerto.FieldByName("flag").AsString() != "1" || quantidade <= 0) continue;
            auto origem = consulta("select COD_CLI, OPERACAO_DOC from ACEM1401 where DOCUMENTO = :D and SERIE_DOC = :S "
                                   "and LOCAL_DOC = :L",
                                   {{"D", JvAcerto.FieldByName("medocumento").AsInteger()},
                                    {"S", JvAcerto.FieldByName("meserie").AsString()}, {"L", filial}});
            ItemNovo it;
            it.produto = JvAcerto.FieldByName("prcodigo").AsString();
            it.pedido = numero;
            it.quantidade = quantidade;
            it.desconto = JvAcerto.FieldByName("midesconto").AsFloat();
            it.preco = JvAcerto.FieldByName("mivalorunitario").AsFloat();
            it.aux2 = 0;
            it.aux3 = JvAcerto.FieldByName("medocumento").AsFloat();
            it.observacao = QString::fromUtf8("Acerto Consignação");
            it.local = local;
            it.refDocumento = JvAcerto.FieldByName("medocumento").AsString();
            it.refSerie = JvAcerto.FieldByName("meserie").AsString();
            it.refLocal = filial;
            it.refCliente = origem->IsEmpty() ? cliente : origem->FieldByName("COD_CLI").AsString();
            it.refOperacao = origem->IsEmpty() ? JvAcerto.FieldByName("ofcodigo").AsString()
                                               : QString("%1").arg(origem->FieldByName("OPERACAO_DOC").AsString(), 5, QChar('0'));
            it.refSequencia = JvAcerto.FieldByName("misequencia").AsInteger();
            dmVendas()->InseriProdutoPendencia(it);
        }
    });
    dmVendas()->CarregaPedidoVenda(numero);
    dmVendas()->PVLacoGravacaoItem();
    if (ui_->ckAbrePV->isChecked()) {
        ExecutarItemPrincipal("miPrincFaturamentoPedido");
        dmVendas()->CarregaPedidoVenda(numero);
        return numero;
    }
    auto q = dmGlobal->CriarIbQuery();
    q->SetSQLText("update AVEC8501 set IMPRESSO_NF = 'N' where NUMERO_PEDIDO = :N");
    q->ParamByName("N").SetAsString(numero);
    q->ExecSQL();
    dmGlobal->ConfirmaRetendo();
    MostraAviso(QString::fromUtf8("Operação efetuada com sucesso!. Número do pedido inserido ") + numero);
    const QString ns = dmGlobal->ParamEmpresa("UGNSESPECIFICO").trimmed();
    if (ns != "C" && ns != "3" && ns != "2" &&
        MostraPergunta(QString::fromUtf8("Pedido foi enviando para fila de impressão, deseja emitir nota fiscal?"),
                       {"Sim", QString::fromUtf8("Não")}) == "Sim")
        AbrirJanelaModulo("TfmNotaFiscal", ModoJanela::PrimeiroUso, "Nota Fiscal");
    return numero;
}
