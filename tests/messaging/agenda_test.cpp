// The message agenda, opened from its menu item over the auxiliary data module's agenda dataset (a stand-in
// here, with recording stand-ins of its routines, until that module is in the module): the tabs by kind, a
// new row, the frequency boxes, the message kinds, the recipient search, the column tokens, the test send.
#include "BancoMensagens.h"
#include "core/uEntradasPacotes.h"
#include "core/uJanelasModulo.h"
#include "messaging/uSMSAgenda.h"
#include "messaging/Uemailsmtp.h"
#include "partners/uPesquisaCliente.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Guard.h"
#include "platform/report/ApoioRelatorio.h"
#include "reports/uVisualizadorRelatorio.h"
#include <QAbstractButton>
#include <QPushButton>
#include <QGroupBox>
#include <QRadioButton>
#include <QMenu>
#include <QTabWidget>

namespace {

using namespace mensagens_teste;

// The columns the window edits, as the stand-in posts them.
const char* const kColunasAgenda[] = {
    "MACODIGO", "MAID", "MATEXTO", "MAMSGCODIGO", "MAHORA", "MADATA", "MADIA", "MASEMDOM", "MASEMSEG", "MASEMTER",
    "MASEMQUA", "MASEMQUI", "MASEMSEX", "MASEMSAB", "MAFREQUENCIA", "MANUMREG", "MAEMAIL", "RPCODIGO", "MAFILTROSCPV",
    "MAMENSAGEM", "PRCODIGO", "CLCODIGO", "MACLNOME", "MASQLSELECAO", "MASQLUPDATEPOS", "MASQLUPDATENEG", "MACOPIA",
    "MACOPIAOCULTA", "MALISTAANEXOS", "MALISTAIMAGENS", "MASATELITE", "MAINTERVALOEMAIL", "MABOLANEXAR",
    "MABOLDOCUMENTO", "MABOLCLIENTE", "MABOLFILIAL", "MABOLSEQ", "MABOLBANCO", "MANFEANEXAR", "MANFEDOCUMENTO",
    "MANFECLIENTE", "MANFEFILIAL", "MANFESERIE", "MANFEOPERACAO", "MAATIVO"};

// The message kinds' captions, codes 1 to 43.
const QStringList kMensagensSMS = {
    "Total de Vendas do Dia", "Total de Vendas da Semana", "Total de Vendas do Mês", "Total de Compras do Dia",
    "Total de Compras da Semana", "Total de Compras do Mês", "Total de Orçamentos do Dia", "Total de Orçamentos da Semana",
    "Total de Orçamentos do Mês", "Total de Pedidos de Venda do Dia", "Total de Pedido de Vendas da Semana",
    "Total de Pedido de Vendas do Mês", "Total de Ordens de Compra do Dia", "Total de Ordens de Compra da Semana",
    "Total de Ordens de Compra  do Mês", "Total de Contas Recebidas do Dia", "Total de Contas Recebidas da Semana",
    "Total de Contas Recebidas do Mês", "Total de Contas a Receber Amanhã", "Total de Contas a Receber na Próxima Semana",
    "Total de Contas a Receber no Próxima Mês", "Total de Contas Pagas do Dia", "Total de Contas Pagas da Semana",
    "Total de Contas Pagas do Mês", "Total de Contas a Pagar Amanhã", "Total de Contas a Pagar na Próxima Semana",
    "Total de Contas a Pagar no Próxima Mês", "Total de Saída de Caixa do Dia", "Total de Saída de Caixa do Mês",
    "Total de Saída de Caixa do Ano", "Total de Entrada de Caixa do Dia", "Total de Entrada de Caixa do Mês",
    "Total de Entrada de Caixa do Ano", "Aniversariantes do Dia", "Produtos com Estoque Zero",
    "Produtos com Estoque Abaixo do Mínimo", "Produtos com Estoque Acima do Máximo", "Total de Ordens de Serviço do Dia",
    "Total de Ordens de Serviço do Mês", "Total de Ordens de Serviço do Ano", "Aviso de Exclusão de Contas a Receber",
    "Aviso de Exclusão de Contas a Pagar", "Lembrete de Contas a Receber Para Cliente"};

// A stand-in of the auxiliary data module's agenda: its dataset over AUGC34MA, reloaded by kind, new rows
// numbered after the highest, committed after posting and deleting; its routines recorded.
struct AgendaAuxiliar {
    explicit AgendaAuxiliar(TdmGlobal& dm) : dm(dm), quSMSAgenda(&dm.Database1, &dm.IBTransaction1, "quSMSAgenda")
    {
        QStringList colunas, valores, atribuicoes;
        for (const char* c : kColunasAgenda) {
            colunas << c;
            valores << QString(":") + c;
            atribuicoes << QString(c) + " = :" + c;
        }
        us.InsertSQL = {"insert into AUGC34MA (" + colunas.join(", ") + ") values (" + valores.join(", ") + ")"};
        us.ModifySQL = {"update AUGC34MA set " + atribuicoes.join(", ") +
                        " where MACODIGO = :OLD_MACODIGO and MAID = :OLD_MAID"};
        us.DeleteSQL = {"delete from AUGC34MA where MACODIGO = :OLD_MACODIGO and MAID = :OLD_MAID"};
        quSMSAgenda.UpdateObject = &us;
        quSMSAgenda.SetSQLText("select * from AUGC34MA where MAID = :TIPO order by MADATA, MAHORA, MATEXTO");
        quSMSAgenda.OnNewRecord = [&dm](db::DataSet& ds) {
            ds.FieldByName("MACODIGO").SetAsInteger(dm.CarregaNumeroInteiro("max(MACODIGO)", "AUGC34MA", "") + 1);
            for (const char* d : {"MASEMDOM", "MASEMSEG", "MASEMTER", "MASEMQUA", "MASEMQUI", "MASEMSEX", "MASEMSAB"})
                ds.FieldByName(d).SetAsString("N");
            ds.FieldByName("MAFREQUENCIA").SetAsString("D");
        };
        quSMSAgenda.AfterPost = [&dm](db::DataSet&) { dm.ConfirmaRetendo(); };
        quSMSAgenda.AfterDelete = [&dm](db::DataSet&) { dm.ConfirmaRetendo(); };
        dm.RegistrarDataSet(quSMSAgenda);
        anterior = ServicosAgenda();
        TServicosAgenda& s = ServicosAgenda();
        s.CarregaSMS = [this](const QString& tipo) {
            cargas << tipo;
            quSMSAgenda.Close();
            quSMSAgenda.ParamByName("TIPO").SetAsString(tipo);
            quSMSAgenda.Open();
        };
        s.MensagensSMS = [] { return kMensagensSMS; };
        s.EnviaEmailDinamico = [this](const QString& chamador, const QString& email, int codigo,
                                      const QStringList& campos, const QStringList& valores) {
            envios << QStringList{chamador, email, QString::number(codigo), campos.join(","), valores.join(",")}.join("|");
        };
    }
    ~AgendaAuxiliar()
    {
        ServicosAgenda() = anterior;   // the module's own routines come back
        dm.RemoverDataSet(quSMSAgenda);
    }
    TdmGlobal& dm;
    TServicosAgenda anterior;
    db::Query quSMSAgenda;
    db::UpdateSQL us;
    QStringList cargas, envios;
};

class Agenda : public BancoMensagens {
protected:
    void SetUp() override
    {
        BancoMensagens::SetUp();
        const char* linhas[] = {
            "insert into AUGC34MA (MACODIGO, MAID, MATEXTO, MAMSGCODIGO, MAHORA, MAFREQUENCIA, MAATIVO, MADATA) values "
            "(1, 'M', 'Vendas do dia', 1, '2024-01-01 18:00', 'D', 1, '2024-01-01')",
            "insert into AUGC34MA (MACODIGO, MAID, MATEXTO, MAMSGCODIGO, MAFREQUENCIA, MADATA, MAATIVO) values "
            "(2, 'M', 'Aviso exclusão', 41, 'Ú', '2024-03-20', 0)",
            "insert into AUGC34MA (MACODIGO, MAID, MATEXTO, MASQLSELECAO, MASQLUPDATEPOS, MASQLUPDATENEG, MAFREQUENCIA, "
            "MASEMSEG, MAATIVO) values (3, '@', 'Aviso <NOME>', 'select codigo, nome, email from envio_teste', "
            "'update envio_teste set situacao = ''S'' where codigo = ''<CODIGO>''', "
            "'update envio_teste set situacao = ''E'' where codigo = ''<CODIGO>''', 'S', 'S', 1)",
            // the user's own table an e-mail notice selects from
            "create table ENVIO_TESTE (CODIGO varchar(5), NOME varchar(30), EMAIL varchar(60), SITUACAO varchar(1))",
            "insert into ENVIO_TESTE values ('00001', 'Ana', 'ana@cliente.test', 'N')",
            "insert into AUGC0301 (CODIGO_CLIENTE, NOME, EMAIL) values ('00001', 'Ana Lima', 'ana@cliente.test')",
            "insert into AUGC0301 (CODIGO_CLIENTE, NOME, EMAIL) values ('00003', 'Casa Verde Ltda', '')",
        };
        for (const char* l : linhas)
            Executa(QString::fromUtf8(l));
        auxiliar = std::make_unique<AgendaAuxiliar>(*dm);
    }
    void TearDown() override
    {
        delete fmSMSAgenda;
        auxiliar.reset();
        BancoMensagens::TearDown();
    }
    TfmSMSAgenda& Janela()
    {
        if (!fmSMSAgenda)
            pacotes::ShowJanela("Out", "fmSMSAgenda");
        EXPECT_NE(fmSMSAgenda, nullptr);
        return *fmSMSAgenda;
    }
    template <class T> T* W(const char* nome) { return Janela().findChild<T*>(QString::fromLatin1(nome)); }
    db::Query& Ds() { return auxiliar->quSMSAgenda; }
    void Aba(int i) { W<QTabWidget>("pcAgenda")->setCurrentIndex(i); }
    QStringList Textos()
    {
        QStringList r;
        for (Ds().First(); !Ds().Eof(); Ds().Next())
            r << Ds().FieldByName("MATEXTO").AsString();
        return r;
    }
    // Chooses a customer in its search window by code.
    void EscolheCliente(const QString& codigo)
    {
        QTimer::singleShot(0, [codigo] {
            ASSERT_NE(fmPesquisaCliente, nullptr);
            // "Pelo Campo" the code, "Igual"
            for (const char* opcao : {"rg11", "rg33"})
                if (auto* r = fmPesquisaCliente->findChild<QRadioButton*>(opcao)) {
                    r->setChecked(true);
                    fmPesquisaCliente->EscolheCampo();
                }
            fmPesquisaCliente->Texto().SetText(codigo);
            fmPesquisaCliente->bbOkClick();
            EXPECT_TRUE(fmPesquisaCliente->Consulta().Locate("CODIGO_CLIENTE", codigo));
            fmPesquisaCliente->SetModalResult(ui::mrOk);
        });
    }
    std::unique_ptr<AgendaAuxiliar> auxiliar;
};

TEST_F(Agenda, PeloMenuAsMensagensEONovoDeSQL)
{
    TfmSMSAgenda& f = Janela();
    EXPECT_EQ(f.windowTitle(), "Agenda de Mensagens");
    EXPECT_EQ(auxiliar->cargas.value(0), "M");
    EXPECT_EQ(Textos(), (QStringList{"Vendas do dia", "Aviso exclusão"}));
    auto* grade = W<ui::DBGrid>("dbgdAgenda");
    ASSERT_EQ(grade->ColumnCount(), 12);
    EXPECT_EQ(grade->Columns(4).Title, "Freq.");
    EXPECT_EQ(grade->model()->data(grade->model()->index(1, 2), Qt::BackgroundRole).value<QColor>(),
              QColor(Qt::lightGray)) << "the inactive row";
    EXPECT_NE(grade->model()->data(grade->model()->index(0, 2), Qt::BackgroundRole).value<QColor>(),
              QColor(Qt::lightGray));
    QStringList abas;
    for (int i = 0; i < 5; ++i)
        abas << W<QTabWidget>("pcAgenda")->tabText(i);
    EXPECT_EQ(abas, (QStringList{"&Mensagens", "&DravePreview", "Execução de SQL", "E-commerce", "Envio de E-mail de Avisos"}));

    Aba(2);
    EXPECT_EQ(auxiliar->cargas.last(), "S");
    W<QAbstractButton>("btNovo")->click();
    EXPECT_EQ(Ds().FieldByName("MACODIGO").AsInteger(), 4);
    EXPECT_EQ(Ds().FieldByName("MAID").AsString(), "S");
    EXPECT_EQ(Ds().FieldByName("MAATIVO").AsInteger(), 1);
    EXPECT_EQ(Ds().FieldByName("MABOLANEXAR").AsString(), "N");
    EXPECT_EQ(f.focusWidget(), W<QWidget>("meInstrucaoS"));
    Ds().FieldByName("MAEMAIL").SetAsString("execute procedure SPLIMPA");
    W<QAbstractButton>("btSalvar")->click();
    EXPECT_EQ(Valor("select MAEMAIL from AUGC34MA where MACODIGO = 4 and MAID = 'S'").toString(), "execute procedure SPLIMPA");
}

TEST_F(Agenda, FrequenciaEMensagem)
{
    Janela();
    ASSERT_TRUE(Ds().Locate("MACODIGO", 1));
    auto* frequencia = W<ui::DBComboBox>("cbFrequenciaM");
    EXPECT_EQ(frequencia->currentText(), "Diário");
    Ds().Edit();
    frequencia->setCurrentText("Semanal");
    emit frequencia->activated(frequencia->currentIndex());
    EXPECT_EQ(Ds().FieldByName("MAFREQUENCIA").AsString(), "S");
    for (const char* s : {"M", "C", "S", "E", "A"}) {
        EXPECT_TRUE(W<QWidget>((QString("edData") + s).toLatin1())->isHidden()) << s;
        EXPECT_FALSE(W<QWidget>((QString("gbSemanal") + s).toLatin1())->isHidden()) << s;
        EXPECT_TRUE(W<QWidget>((QString("edDia") + s).toLatin1())->isHidden()) << s;
    }
    Ds().FieldByName("MAFREQUENCIA").SetAsString("I");
    EXPECT_EQ(frequencia->currentText(), "");
    EXPECT_TRUE(W<QWidget>("gbSemanalM")->isHidden());
    EXPECT_TRUE(W<QWidget>("edDataM")->isHidden());
    EXPECT_TRUE(W<QWidget>("edDiaM")->isHidden());

    auto* mensagem = W<ui::DBComboBox>("cbMensagemM");
    ASSERT_EQ(mensagem->count(), 44);
    EXPECT_EQ(mensagem->itemText(0), "");
    mensagem->setCurrentIndex(34);
    emit mensagem->activated(34);
    EXPECT_EQ(mensagem->currentText(), "Aniversariantes do Dia");
    EXPECT_EQ(Ds().FieldByName("MAMSGCODIGO").AsInteger(), 34);
    mensagem->setCurrentIndex(0);
    emit mensagem->activated(0);
    EXPECT_EQ(Ds().FieldByName("MAMSGCODIGO").AsInteger(), 0);
}

TEST_F(Agenda, PesquisaDoEmailDoCliente)
{
    Janela();
    ASSERT_TRUE(Ds().Locate("MACODIGO", 1));
    for (int vez = 0; vez < 2; ++vez) {
        tela->AnswerQuestion("Cliente", "Deseja pesquisar Clientes ou Fornecedores?");
        EscolheCliente("00001");
        W<QAbstractButton>("sbEmailM")->click();
    }
    EXPECT_EQ(Ds().FieldByName("MAEMAIL").AsString(), "ana@cliente.test; ");
    tela->AnswerQuestion("Cliente");
    EscolheCliente("00003");
    W<QAbstractButton>("sbEmailM")->click();
    EXPECT_EQ(tela->LastMessage(), "Cliente não possui email cadastrado");
    EXPECT_EQ(Ds().FieldByName("MAEMAIL").AsString(), "ana@cliente.test; ");

    // closing the question: the supplier search
    QString aberta;
    QTimer::singleShot(0, [&] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            aberta = w->objectName();
            w->close();
        }
    });
    tela->Cancel(ui::PromptKind::Question);
    W<QAbstractButton>("sbEmailM")->click();
    EXPECT_TRUE(aberta.startsWith("fmPesquisa")) << aberta.toStdString();
}

TEST_F(Agenda, MenuDeCamposDoAvisoPorEmail)
{
    Janela();
    Aba(4);
    ASSERT_TRUE(Ds().Locate("MACODIGO", 3));
    QMenu menu;
    QWidget* corpo = W<QWidget>("meMensagemA");
    Janela().MontaMenuCampos(menu, corpo);
    QStringList itens;
    for (QAction* a : menu.actions())
        itens << a->text();
    EXPECT_EQ(itens, (QStringList{"CODIGO", "NOME", "EMAIL"}));
    EXPECT_TRUE(tela->MessageTexts().isEmpty());

    Ds().Edit();
    Ds().FieldByName("MASQLSELECAO").SetAsString("select nome from envio_teste");
    Janela().MontaMenuCampos(menu, corpo);
    ASSERT_EQ(menu.actions().size(), 1);
    EXPECT_EQ(menu.actions()[0]->text(), "NOME");
    const QStringList m = tela->MessageTexts();
    ASSERT_GE(m.size(), 2);
    EXPECT_EQ(m[m.size() - 2], "Você deve ter um campo chamado \"EMAIL\" no SQL, ele irá ser o destinatário do disparo de e-mail's");
    EXPECT_EQ(m.last(), "Falha ao procurar campos disponíveis no SQL.") << "the abort's own text never reaches the box";

    Ds().FieldByName("MASQLSELECAO").SetAsString("update envio_teste set situacao = 'X'");
    Janela().MontaMenuCampos(menu, corpo);
    EXPECT_EQ(tela->LastMessage(), "Falha ao procurar campos disponíveis no SQL.\ra instrução de seleção deve ser um select");
    EXPECT_EQ(Valor("select SITUACAO from ENVIO_TESTE").toString(), "N") << "prepared, never run";

    Ds().FieldByName("MASQLSELECAO").SetAsString("select codigo, nome, email, nome as foto from envio_teste");
    Ds().FieldByName("MALISTAIMAGENS").SetAsString("");
    Ds().FieldByName("MAMENSAGEM").SetAsString("");
    Janela().InsereToken(W<QWidget>("meImagensA"), "FOTO");
    EXPECT_EQ(Ds().FieldByName("MALISTAIMAGENS").AsString(), "<FOTO>");
    EXPECT_EQ(Ds().FieldByName("MAMENSAGEM").AsString(), "<IMG src=\"cid:<FOTO>\">");
    Janela().InsereToken(corpo, "FOTO");
    EXPECT_EQ(Ds().FieldByName("MAMENSAGEM").AsString(), "<IMG src=\"cid:<FOTO>\"><FOTO>");
    Janela().InsereToken(W<QWidget>("tsBoletos"), "FOTO");
    EXPECT_EQ(Ds().FieldByName("MAMENSAGEM").AsString(), "<IMG src=\"cid:<FOTO>\"><FOTO>");
}

TEST_F(Agenda, TestarPerguntaAntesEEnviaAoEnderecoDigitado)
{
    Janela();
    Aba(4);
    ASSERT_TRUE(Ds().Locate("MACODIGO", 3));
    tela->AnswerQuestion("Não", "O teste executará a seleção");
    W<QAbstractButton>("btTestar")->click();
    EXPECT_TRUE(auxiliar->envios.isEmpty());
    tela->AnswerQuestion("Sim").AnswerText("  ");
    W<QAbstractButton>("btTestar")->click();
    EXPECT_TRUE(auxiliar->envios.isEmpty());
    tela->AnswerQuestion("Sim").AnswerText("teste@loja.test");
    W<QAbstractButton>("btTestar")->click();
    EXPECT_EQ(auxiliar->envios,
              QStringList{"TfmSMSAgenda|teste@loja.test|3|CODIGO,NOME,EMAIL|00001,Ana,ana@cliente.test"});
    const ui::Shown& pedido = tela->History().last();
    EXPECT_EQ(pedido.title, "Dravento");
    EXPECT_EQ(pedido.text, "EMAIL Para teste:");
    EXPECT_EQ(Valor("select SITUACAO from ENVIO_TESTE").toString(), "N") << "the window itself runs no statement";
}

TEST_F(Agenda, RelatorioConfigurarSMTPEConstantes)
{
    Janela();
    // "&Relatório" previews the grid: its text read back from the PDF the viewer saves
    QString pdf;
    QTimer vigia;
    vigia.setInterval(10);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (auto* v = dynamic_cast<TfmVisualizadorRelatorio*>(t); v && v->isVisible()) {
                vigia.stop();
                pdf = v->SalvarRelatorio(Pasta() + "agenda", 8);
                v->bbSair->click();
            }
    });
    vigia.start();
    W<QAbstractButton>("btRelatorio")->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QString texto = apoio::Texto(pdf);
    for (const char* t : {"Vendas do dia", "Aviso exclusão", "Freq."})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();

    Aba(3);
    W<QAbstractButton>("btConstantes")->click();
    EXPECT_EQ(tela->LastMessage(), "Lista de constantes para criação de mensagem:\r#CODIGOPRODUTO#\r#DESCRICAOPRODUTO#\r"
                                   "#DESCRICAOCOMERCIAL#\r#DETALHEPRODUTO#\r#CODIGOCLIENTE#\r#NOMECLIENTE#\r#NOMEEMPRESA#\r");
    // the settings file the senders read, whatever the letter case of its name
    GravaConta("cfgemail.ini", 2525);
    QString remetente;
    QuandoAbrir<TFmEmailSMTP>([&](TFmEmailSMTP& s) {
        remetente = s.findChild<QLineEdit*>("edCfgRemete")->text();
        s.findChild<QAbstractButton*>("btSair")->click();
    });
    W<QAbstractButton>("btConfigurarSMTP")->click();
    EXPECT_EQ(remetente, "loja@empresa.com.br");
    EXPECT_EQ(sArqConfigGlobal, Pasta() + "cfgemail.ini");
    EXPECT_EQ(sFilialGlobal, "");
}

TEST_F(Agenda, SemAAgendaDoModuloAuxiliarOAvisoDeIndisponivel)
{
    auxiliar.reset();
    ui::Guard([] { pacotes::ShowJanela("Out", "fmSMSAgenda"); });
    EXPECT_EQ(fmSMSAgenda, nullptr);
    ASSERT_NE(fmJanelaIndisponivel, nullptr);
    EXPECT_TRUE(fmJanelaIndisponivel->Texto().contains("Agenda de Mensagens"));
    delete fmJanelaIndisponivel;
}

} // namespace
