// The company record read from what its users see: the reasons asked for each changed parameter and their
// log rows, the checks that refuse a post and the field rules that act at once; and each toolbar button
// disabled by the refusal of each of its menu items.
#include "support/BancoParametros.h"
#include "admin/dmAdmin.h"
#include "admin/uPermissaoMenu.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "support/TextoNoTeste.h"
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <string>
#include <vector>

namespace {

const QString kMotivoCurtoEmpresa = "O motivo da alteração deve ter no mínimo 20 caracteres.";

class ConferenciaEmpresa : public BancoParametros {
protected:
    // Posts the open record; false when a check refused it.
    bool Gravar()
    {
        try {
            dm->quEmpresa.Post();
        } catch (const db::EAbort&) {
            return false;
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
            return false;
        }
        return true;
    }
    QStringList Perguntas(ui::PromptKind tipo)
    {
        QStringList r;
        for (const ui::Shown& s : tela->History())
            if (s.kind == tipo)
                r << s.text;
        return r;
    }
    QString Pc() const { return "-->PC:\"" + Get_Nome_Computador() + "\""; }
};

// ---------------------------------------------------------------- one reason per changed field

TEST_F(ConferenciaEmpresa, TresCamposTresMotivosNaOrdemDosCampos)
{
    ConectarEmpresa();
    // three option columns with no change rule of their own, each given a value it does not hold
    QStringList campos = {"OCORDEM", "AFAUTOID", "CBIPI"};
    std::sort(campos.begin(), campos.end(), [this](const QString& a, const QString& b) {
        return dm->quEmpresa.FieldByName(a).Index() < dm->quEmpresa.FieldByName(b).Index();
    });
    QStringList antigos;
    for (const QString& c : campos) {
        antigos << dm->quEmpresa.FieldByName(c).AsString();
        Empresa().FieldByName(c).SetAsString(antigos.back() == "X" ? "Y" : "X");
    }
    const QString m19 = "motivo de teste 19c";              // 19 characters: refused
    const QString m20 = "motivo de teste 20ch";             // 20 characters: accepted
    const QString m2 = "segundo motivo bem longo";
    const QString m3 = "terceiro motivo bem longo";
    ASSERT_EQ(m19.size(), 19);
    ASSERT_EQ(m20.size(), 20);
    tela->AnswerText(m19).AnswerText(m20);                   // first field: refused once
    tela->Cancel(ui::PromptKind::Text).AnswerText("      ").AnswerText(m2);   // cancelled, then blank: asked again
    tela->AnswerText(m3);
    ASSERT_TRUE(Gravar());
    EXPECT_EQ(tela->Pending(), 0);
    // asked twice for the first field, three times for the second, once for the third, each naming its field
    const QStringList p = Perguntas(ui::PromptKind::Text);
    ASSERT_EQ(p.size(), 6) << p.join(" | ").toStdString();
    EXPECT_EQ(p[0], p[1]);
    EXPECT_EQ(p[2], p[3]);
    EXPECT_EQ(p[3], p[4]);
    EXPECT_NE(p[0], p[2]);
    EXPECT_NE(p[2], p[5]);
    for (const QString& t : p)
        EXPECT_TRUE(t.startsWith("Qual o motivo da alteração do campo ") && t.endsWith("?")) << t.toStdString();
    // the notice only after the short reason, not after the cancelled box or the blank one
    EXPECT_EQ(tela->MessageTexts().count(kMotivoCurtoEmpresa), 1) << tela->MessageTexts().join(" | ").toStdString();
    for (const ui::Shown& s : tela->History()) {
        if (s.kind == ui::PromptKind::Text) {
            EXPECT_EQ(s.title, "Alteração nos dados da empresa");
        }
    }

    const QStringList motivos = {m20, m2, m3};
    EXPECT_EQ(Valor("select count(*) from EALOGPARAMS").toInt(), 3);
    for (int i = 0; i < 3; ++i) {
        const QString onde = " from EALOGPARAMS where LPCAMPO = '" + campos[i] + "'";
        EXPECT_EQ(Valor("select coalesce(LPOLDVALUE, '')" + onde).toString(), antigos[i]) << campos[i].toStdString();
        EXPECT_EQ(Valor("select LPNEWVALUE" + onde).toString(), antigos[i] == "X" ? "Y" : "X");
        EXPECT_EQ(Valor("select LPMOTIVO" + onde).toString(), (motivos[i] + Pc()).left(249));
        EXPECT_EQ(Valor("select LPFILIAL" + onde).toString(), "01");
        EXPECT_EQ(Valor("select trim(LPUSUARIO)" + onde).toString(), "SYSDBA");
    }
    // one row per field, in the record's field order, numbered from 1
    EXPECT_EQ(Valor("select list(trim(LPCAMPO), ',') from (select LPCAMPO from EALOGPARAMS order by LPCODIGO)").toString(),
              campos.join(','));
    EXPECT_EQ(Valor("select min(LPCODIGO) || '-' || max(LPCODIGO) from EALOGPARAMS").toString(), "1-3");
    EXPECT_EQ(Ea("OCORDEM"), antigos[campos.indexOf("OCORDEM")] == "X" ? "Y" : "X");
}

// ---------------------------------------------------------------- checks before the post

struct CasoRecusaParametro {
    const char* nome;
    const char* campo;
    const char* valor;       // "{pasta}" is the test's folder
    const char* comeco;      // the message starts so
};

TEST_F(ConferenciaEmpresa, ChecagensRecusamEDeixamEmEdicao)
{
    const std::vector<CasoRecusaParametro> casos = {
        // letters name no operation either: the same refusal, not the database's error
        {"operação com letras", "ATCODOPESERVICO", "ZZ99", "Operação \"ZZ99\" não encontrada."},
        // the repository exists but holds none of the three files
        {"repositório", "UGREPOSITORIODADOS", "{pasta}", "Não foi possível encontrado no repositório de dados({pasta}) um dos seguintes arquivos:"},
    };
    ConectarEmpresa();
    for (const CasoRecusaParametro& c : casos) {
        SCOPED_TRACE(c.nome);
        tela->Clear();
        const QString valor = QString(c.valor).replace("{pasta}", Pasta());
        const QString antes = Ea(c.campo);
        Empresa().FieldByName(c.campo).SetAsString(valor);
        EXPECT_FALSE(Gravar());
        ASSERT_FALSE(tela->MessageTexts().isEmpty());
        const QString m = tela->MessageTexts().back();
        EXPECT_TRUE(m.startsWith(QString(c.comeco).replace("{pasta}", Pasta()))) << m.toStdString();
        EXPECT_EQ(dm->quEmpresa.State(), db::DataSetState::dsEdit);
        EXPECT_EQ(dm->quEmpresa.FieldByName(c.campo).AsString(), valor) << "the value typed stays";
        EXPECT_EQ(Ea(c.campo), antes);
        dm->quEmpresa.Cancel();
    }
    EXPECT_EQ(Valor("select count(*) from EALOGPARAMS").toInt(), 0);
}

TEST_F(ConferenciaEmpresa, RepositorioComOsTresArquivos)
{
    QDir().mkpath(Pasta() + "repo");
    // the programs of this platform: the host, its module and the updater, whatever their extension
    for (const char* f : {"Sistema.exe", "libMor3Ug70.so", "AtuMor3.exe"}) {
        QFile a(Pasta() + "repo/" + f);
        ASSERT_TRUE(a.open(QIODevice::WriteOnly));
    }
    ConectarEmpresa();
    // typed with blanks around it: accepted and kept trimmed
    Empresa().FieldByName("UGREPOSITORIODADOS").SetAsString("  " + Pasta() + "repo/  ");
    tela->AnswerText("repositório novo da rede local");
    ASSERT_TRUE(Gravar()) << tela->MessageTexts().join(" | ").toStdString();
    EXPECT_EQ(Ea("UGREPOSITORIODADOS"), Pasta() + "repo/");
}

// ---------------------------------------------------------------- rules of a field, at once

TEST_F(ConferenciaEmpresa, EstoquePorLocalCopiaParaAPosicaoEOAviso)
{
    ConectarEmpresa();
    Empresa().FieldByName("PRSALVARPOSICAO").SetAsString("N");
    Empresa().FieldByName("LOCALESTOQUE").SetAsString("S");
    EXPECT_EQ(dm->quEmpresa.FieldByName("PRSALVARPOSICAO").AsString(), "S");
    Empresa().FieldByName("PRAVISALOCAL").SetAsString("S");
    Empresa().FieldByName("LOCALESTOQUE").SetAsString("N");
    EXPECT_EQ(dm->quEmpresa.FieldByName("PRSALVARPOSICAO").AsString(), "N");
    EXPECT_EQ(dm->quEmpresa.FieldByName("PRAVISALOCAL").AsString(), "N");
    dm->quEmpresa.Cancel();
}

TEST_F(ConferenciaEmpresa, AvisosDasOpcoes)
{
    struct Caso {
        const char* campo;
        const char* valor;
        const char* aviso;   // "" none
    };
    const std::vector<Caso> casos = {
        {"I_ITENS_NF", "{outro}", "Para aplicar essas alterações será necessário reiniciar o sistema."},
        {"OPCAOLOGON", "U", "Aviso: Compatível somente com o modo SuperServer do FireBird V1.5."},
        {"PRPESQUISALUCRO", "F", "Opção válida apenas para gravação de imagem fora do banco de dados. Ver parâmetro "
                                 "\"Gravar Foto do Produto no Banco de Dados\"."},
    };
    ConectarEmpresa();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.campo);
        tela->Clear();
        QString valor = c.valor;
        if (valor == "{outro}")
            valor = dm->quEmpresa.FieldByName(c.campo).AsString() == "S" ? "N" : "S";
        if (dm->quEmpresa.FieldByName(c.campo).AsString() == valor)
            Empresa().FieldByName(c.campo).SetAsString("");   // so that the value is a change
        tela->Clear();
        Empresa().FieldByName(c.campo).SetAsString(valor);
        EXPECT_EQ(tela->MessageTexts(), QStringList{c.aviso});
    }
    dm->quEmpresa.Cancel();
}

// ---------------------------------------------------------------- permissions on the main window

// The thirteen buttons and the items whose refusal disables each (any of them).
const char* const kBotoesPermissao[][3] = {
    {"ttProdutos", "miPrincProdutosCadProduto", "miPrincProdutos"},
    {"ttVendas", "miPrincFaturamentoPedido", ""},
    {"ttCompras", "miPrincFornecOrdemCompra", ""},
    {"ttNotaFiscal", "miPrincFaturamentoNF", ""},
    {"ttClientes", "miPrincClientePesqGeral", "miPrincCliente"},
    // the suppliers' menu is miPrincFornecedores: its refusal disables the button too
    {"ttFornecedores", "miPrincFornecedorCadFornecedor", "miPrincFornecedores"},
    {"ttPesquisaSaida", "miPrincFaturamentoSaida", "miPrincFaturamento"},
    {"ttPesquisaEntrada", "miPrincFaturamentoEntrada", "miPrincFaturamento"},
    {"ttPagar", "miPrincCPagCadastro", "miPrincCPag"},
    {"ttFluxoCaixa", "miPrincFCaixaMovimentoDetalhado", ""},
    {"ttreceber", "miPrincCRecCadastro", "miPrincCRec"},
    {"ttCheq", "miPrincCRecCheques", ""},
    {"ttLFMov", "miPrincLFiscalMov", ""},
};

TEST_F(ConferenciaEmpresa, ItemRecusadoDesligaOsBotoesDele)
{
    ConectarEmpresa();
    CriaJanela();
    for (const auto& b : kBotoesPermissao)
        for (int i = 1; i <= 2; ++i) {
            if (!*b[i])
                continue;
            SCOPED_TRACE(std::string(b[0]) + " " + b[i]);
            Executa("delete from AUGC71PE");
            // the object name in lower case still names the item
            Permissao("M", "JOAO", QString(b[i]).toLower(), "n");
            VerificaPermissaoUsuario("JOAO", "", *janela, true);
            VerificaPermissaoUsuario("JOAO", "M", *janela, false);
            QStringList desligados;
            for (TMenuModelo::Botao* bt : janela->Botoes())
                if (!bt->Habilitado)
                    desligados << bt->Nome;
            QStringList esperados;
            for (const auto& o : kBotoesPermissao)
                if (QString(o[1]).compare(b[i], Qt::CaseInsensitive) == 0
                    || (*o[2] && QString(o[2]).compare(b[i], Qt::CaseInsensitive) == 0))
                    esperados << o[0];
            desligados.sort();
            esperados.sort();
            EXPECT_EQ(desligados.join(','), esperados.join(','));
            if (const TMenuModelo::Item* it = janela->Encontrar(b[i])) {
                EXPECT_FALSE(it->Visivel);
            }
        }
    // the reset shows and enables everything again
    VerificaPermissaoUsuario("JOAO", "", *janela, true);
    for (TMenuModelo::Botao* bt : janela->Botoes())
        EXPECT_TRUE(bt->Habilitado) << bt->Nome.toStdString();
    EXPECT_TRUE(janela->Encontrar("miPrincLFiscalMov")->Visivel);
}

} // namespace
