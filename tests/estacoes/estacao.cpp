// One station of the many-station tests: a session of the module on the loopback server that, once every
// station is up, takes orders from the one queue and turns each into its invoices with their receivables, or
// takes its receivables out of the queue, as a clerk does through the invoicing window's rules; saves cash
// movements (the movement and its counterpart) as the cash window does; and saves new quotations as the
// quotation window does; updates the stock from its own orders as the invoicing window's "Atualizar Estoque"
// does; and settles over-paid instalments with a new credit for the excess, as the receivables register does.
// It tells the test, one line each, what it did and every message it was shown. With --morte it kills itself
// (SIGKILL) at the chosen trace line, as a station that dies at that step of its work.
//   estacao --pasta DIR --banco SERVER:FILE --estacao N [--operacoes K] [--acao nota|fila|misto|caixa|orcamento]
//           [--caixa C] [--orcamentos Q] [--pedido NUMBER] [--inicio FILE] [--morte TAG|TEXT|OCCURRENCE]
//           [--lista A,B,...] [--pausa TAG|TEXT|MS] [--espera-trava MS]
// --operacoes K of the kind --acao (misto: an order to invoice, or one in four to take out of the queue), and
// C cash movements and Q quotations besides; --pedido is the order taken, or a cash movement's document.
// --acao estoque|credito works through --lista: the orders whose stock it updates, or the instalments
// ("DOCUMENT/SEQUENCE" of the customer 00001) it settles with a credit. --pausa holds the station for MS
// milliseconds at every trace line of that routine that starts with TEXT, as a slow link would. --espera-trava is how
// long the station waits for a series' numbering or a product's stock row another station holds before it gives up
// (the settings NotaFiscal\EsperaTravaSerie and Estoque\EsperaTravaProduto).
#include "support/FirebirdTeste.h"
#include "support/SessaoTeste.h"
#include "support/TestDatabase.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uSessao.h"
#include "finance/dmFinanceiro.h"
#include "invoicing/uNotaFiscalRegras.h"
#include "sales/uVendasEstoque.h"
#include "treasury/uReceberTitulo.h"
#include "platform/db/Errors.h"
#include "platform/os/Settings.h"
#include "platform/ui/ScriptedInteraction.h"
#include "quotations/dmOrcamento.h"
#include "shared/uGlobal.h"
#include <QApplication>
#include <QCommandLineParser>
#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QStringList>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

// One line to the test: fields separated by tabs, line ends of a message written as "\n".
void Diz(const QStringList& campos)
{
    QString linha = campos.join('\t');
    linha.replace("\r\n", "\\n").replace('\r', "\\n").replace('\n', "\\n");
    std::fprintf(stdout, "%s\n", linha.toUtf8().constData());
    std::fflush(stdout);
}

QStringList Fila(TdmGlobal& dm)
{
    return test::ColunaEm(dm.Database1, "select NUMERO_PEDIDO from AVEC8501 where IMPRESSO_NF = 'N' order by NUMERO_PEDIDO");
}

// A dataset a save left in insert: what was typed goes, as the window's Cancel does.
bool Gravou(db::DataSet& ds)
{
    if (ds.State() == db::DataSetState::dsBrowse)
        return true;
    ds.Cancel();
    return false;
}

// A receipt from the bank account 000010 to the cash account 000200, typed and saved as the cash window does;
// the new movement's "CONTROLE/LANCAMENTO" (its counterpart's number), or "" when the save did not pass.
QString NovoMovimentoCaixa(TdmGlobal& dm, const QString& documento, double valor)
{
    TdmFinanceiro& f = *dmFinanceiro();
    db::Query& q = f.quCXMov;
    f.CarregaCXMov({}, 0, {}, {}, true, 0, -1, {}, {}, {}, "and 1 = 0");
    q.Insert();
    q.FieldByName("CONTA").SetAsString("000010");
    q.FieldByName("CODIGO_BANCO").SetAsString("000200");
    q.FieldByName("LOCAL").SetAsString("01");
    q.FieldByName("NUMERO_DOCUMENTO").SetAsString(documento);
    q.FieldByName("DATA_MVTO").SetAsDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
    q.FieldByName("HISTORICO").SetAsString("Depósito balcão");
    q.FieldByName("VALOR_ENTRADA").SetAsFloat(valor);
    dm.SalvarAlteracoes(q);
    if (!Gravou(q))
        return {};
    return q.FieldByName("CONTROLE").AsString() + "/" + q.FieldByName("LANCAMENTO").AsString().trimmed();
}

// A new quotation of the customer 00001 saved as the quotation window does: its number, or "".
QString NovoOrcamento(TdmGlobal& dm)
{
    TdmOrcamento& o = *dmOrcamento();
    o.CarregaOrcamento({});
    o.quOrcamento.Insert();
    o.quOrcamento.FieldByName("CODIGO_CLIENTE").SetAsString("00001");
    dm.SalvarAlteracoes(o.quOrcamento);
    return Gravou(o.quOrcamento) ? o.quOrcamento.FieldByName("NUMERO_PEDIDO").AsString() : QString();
}

// The order's stock update as the invoicing window's "Atualizar Estoque" runs it: "ORDER/DOCUMENT", or "" when
// it wrote nothing.
QString AtualizaEstoque(TdmGlobal& dm, ui::ScriptedInteraction& tela, const QString& pedido)
{
    tela.AnswerQuestion("Sim", "Você deseja atualizar o seu estoque?");
    if (!Estoque(pedido, OpcoesDaChamada(ChamadaEstoque::NotaFiscal)))
        return {};
    return pedido + "/" + test::ColunaEm(dm.Database1, "select MEDOCUMENTOATUALIZADO from AVEC8501 where "
                                                       "NUMERO_PEDIDO = '" + pedido + "'").value(0);
}

// The instalment "DOCUMENT/SEQUENCE" of the customer 00001, paid above its value, settled with a new credit for
// the excess ("Novo"): the credit's "DOCUMENT/SEQUENCE" as the success message gives it, or "".
QString CreditoDoExcesso(ui::ScriptedInteraction& tela, const QString& titulo)
{
    const QString documento = titulo.section('/', 0, 0);
    TdmFinanceiro& f = *dmFinanceiro();
    f.CarregaParcelasReceber("00001", documento, " and Rec.CODIGO_FILIAL = '01'");
    if (!f.quReceber.Locate("SEQUENCIA", titulo.section('/', 1, 1).toInt()))
        return {};
    tela.AnswerQuestion("Novo", "O valor Pago é crédito?");
    receber::CRBaixarTitulo();
    const QString sucesso = "Operação efetuada com sucesso!\rCrédito documento: ";
    return tela.LastMessage().startsWith(sucesso) ? tela.LastMessage().mid(sucesso.size()) : QString();
}

} // namespace

int main(int argc, char** argv)
{
    test::IsolaSegurancaFirebird();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser linha;
    for (const char* opcao : {"pasta", "banco", "estacao", "operacoes", "acao", "caixa", "orcamentos", "pedido", "inicio",
                              "morte", "lista", "pausa", "espera-trava"})
        linha.addOption(QCommandLineOption(opcao, opcao, "valor"));
    linha.process(app);
    const QString pasta = linha.value("pasta"), banco = linha.value("banco");
    const int estacao = linha.value("estacao").toInt();
    const int operacoes = linha.isSet("operacoes") ? linha.value("operacoes").toInt() : 1;
    const QString acao = linha.isSet("acao") ? linha.value("acao") : QString("misto");
    const QString senha = qEnvironmentVariable("MOR3_FB_PASSWORD");

    test::PreparaSessao(pasta);
    if (linha.isSet("espera-trava"))
        for (const char* chave : {"Software/Drave/Mor3/NotaFiscal\\EsperaTravaSerie", "Software/Drave/Mor3/Estoque\\EsperaTravaProduto"})
            os::WriteSetting(chave, linha.value("espera-trava").toInt());
    GravarLinhasArquivo(pasta + "/ArqCam.ini", {banco, "[Ultimo_Usuario_Conectado]", "SYSDBA"});
    RegistrarLogin([senha](TdmGlobal&) {
        IbUserName = "SYSDBA";
        IbPassword = senha;
        return true;
    });
    ui::ScriptedInteraction tela;
    tela.CancelUnscripted = true;
    auto dm = std::make_unique<TdmGlobal>();
    dm->ArgumentosLinhaComando = {"SISTEMA"};
    dm->DataModuleCreate();
    if (!dm->Database1.Connected()) {
        Diz({"ERRO", "sem conexão com " + banco});
        return 3;
    }
    if (linha.isSet("morte") || linha.isSet("pausa")) {
        const QStringList m = linha.value("morte").split('|'), p = linha.value("pausa").split('|');
        const QString tag = m.value(0), texto = m.value(1);
        const int ocorrencia = m.value(2, "1").toInt();
        const QString tagPausa = p.value(0), textoPausa = p.value(1);
        const unsigned long pausa = p.value(2).toULong();
        ObservarTrace([=, vistas = 0](const QString& t, const QString& x) mutable {
            if (!tag.isEmpty() && t == tag && x.startsWith(texto) && ++vistas == ocorrencia) {
                Diz({"MORTE", tag, texto});
                ::kill(::getpid(), SIGKILL);
            }
            if (!tagPausa.isEmpty() && t == tagPausa && x.startsWith(textoPausa))
                QThread::msleep(pausa);
        });
    }
    Diz({"PRONTO"});
    if (linha.isSet("inicio")) {
        QElapsedTimer relogio;
        relogio.start();
        while (!QFile::exists(linha.value("inicio")) && relogio.elapsed() < 120000)
            QThread::msleep(20);
    }

    // the kinds of work in two rounds, every station in the same order: right after the start every station saves
    // its cash movements at once, then its quotations, then takes orders; later the stations drift apart and each
    // kind meets the others
    const int caixa = std::max(linha.value("caixa").toInt(), 0);
    const int orcamentos = std::max(linha.value("orcamentos").toInt(), 0);
    std::vector<QString> tipos;
    for (int rodada = 0; rodada < 2; ++rodada) {
        const auto metade = [rodada](int n) { return size_t(rodada == 0 ? n / 2 : n - n / 2); };
        tipos.insert(tipos.end(), metade(caixa), "caixa");
        tipos.insert(tipos.end(), metade(orcamentos), "orcamento");
        tipos.insert(tipos.end(), metade(std::max(operacoes, 0)), acao);
    }
    QRandomGenerator aleatorio(quint32(estacao * 7919 + 17));

    // the orders or instalments of --lista, one operation each
    const QStringList lista = linha.value("lista").split(',', Qt::SkipEmptyParts);
    if (acao == "estoque" || acao == "credito")
        tipos.assign(size_t(lista.size()), acao);

    TRegrasNotaFiscal regras;
    int indice = 0;
    for (const QString& tipo : tipos) {
        ++indice;
        QString resultado = "feita", tipoFeito = tipo, chave;
        try {
            if (tipo == "caixa") {
                const QString documento =
                    linha.isSet("pedido") ? linha.value("pedido")
                                          : QString::number(estacao * 1000 + indice).rightJustified(6, '0');
                chave = NovoMovimentoCaixa(*dm, documento, 10 + estacao + indice / 100.0);
            } else if (tipo == "orcamento") {
                chave = NovoOrcamento(*dm);
            } else if (tipo == "estoque") {
                chave = AtualizaEstoque(*dm, tela, lista[indice - 1]);
            } else if (tipo == "credito") {
                chave = CreditoDoExcesso(tela, lista[indice - 1]);
            } else {
                const QStringList fila = linha.isSet("pedido") ? QStringList{linha.value("pedido")} : Fila(*dm);
                if (fila.isEmpty())
                    continue;
                chave = fila[int(aleatorio.bounded(quint32(fila.size())))];
                const bool filaReceber = tipo == "fila" || (tipo == "misto" && aleatorio.bounded(4u) == 0);
                tipoFeito = filaReceber ? "fila" : "nota";
                regras.rgTipo = 0;
                regras.rgCampo = 0;
                regras.edTexto = chave;
                regras.bbPesquisarClick();
                if (!regras.quPedido.Active() || regras.quPedido.IsEmpty()) {
                    resultado = "tomada";   // another station took it between the two reads
                } else if (filaReceber) {
                    tela.AnswerQuestion("Sim", "retirar da fila de impressão");
                    regras.ContasaReceber1Click();
                } else {
                    regras.GerarNotaFiscal(true);
                }
            }
            if (chave.isEmpty())
                resultado = "recusada";
        } catch (const db::EAbort&) {
            resultado = "interrompida";
        } catch (const std::exception& e) {
            resultado = "falha: " + TraduzirExcecao(e);
        }
        // a work item of --lista that stored nothing is named by itself
        if (chave.isEmpty() && (tipo == "estoque" || tipo == "credito"))
            chave = lista[indice - 1];
        Diz({"OPERACAO", tipoFeito, chave, resultado});
        for (const ui::Shown& s : tela.History())
            Diz({s.kind == ui::PromptKind::Message ? "AVISO" : "PERGUNTA", s.text, s.answer.toString()});
        tela.Clear();
    }
    Diz({"FIM"});
    dm.reset();
    RegistrarLogin({});
    return 0;
}
