// The company record's option fields as a clerk meets them: the text each stored value shows through the
// record's own field objects, the texts the editor offers, what a chosen text stores, the columns and
// defaults a new branch row gets, and the tab, caption and label of a field.
#include "support/BancoAdmin.h"
#include "admin/uEmpresaParametros.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include <ostream>
#include <string>
#include <QString>
#include <QStringList>
#include <QMap>
#include <QVariant>

namespace {

// A stored value: `nulo` for null; else `texto`, read into the field by its type.
struct CasoTextoOferecido {
    const char* campo;
    const char* texto;
    bool nulo;
    const char* mostra;
};
void PrintTo(const CasoTextoOferecido& c, std::ostream* os)
{
    *os << c.campo << (c.nulo ? "=null" : QString("='%1'").arg(QString::fromUtf8(c.texto)).toStdString());
}

class TextosParametros : public BancoAdmin, public ::testing::WithParamInterface<CasoTextoOferecido> {
protected:
    void SetUp() override
    {
        BancoAdmin::SetUp();
        ASSERT_TRUE(Conectar());
        ASSERT_TRUE(dm->quEmpresa.Active());
    }
    db::Field& Campo(const char* nome) { return dm->quEmpresa.FieldByName(QString::fromLatin1(nome)); }
};

TEST_P(TextosParametros, ValorGuardadoMostraOTextoDaTabela)
{
    const CasoTextoOferecido& c = GetParam();
    dm->quEmpresa.Edit();
    db::Field& f = Campo(c.campo);
    if (c.nulo)
        f.Clear();
    else if (f.IsNumeric())
        f.SetValue(QString::fromUtf8(c.texto).toInt());
    else
        f.SetValue(QString::fromUtf8(c.texto));
    const QString mostrado = f.DisplayText();
    dm->quEmpresa.Cancel();
    EXPECT_EQ(mostrado, QString::fromUtf8(c.mostra));
}

// The rules every field follows, and the identity and security fields.
INSTANTIATE_TEST_SUITE_P(Regras, TextosParametros, ::testing::Values(
    // yes/no fields of the security tab and of those the editor does not show
    CasoTextoOferecido{"PRPESQENTRADAOCULTAR", "N", false, "Não"},
    CasoTextoOferecido{"PVIMPEDIRVENDEDORTV", "N", false, "Não"},
    CasoTextoOferecido{"CXIMPEDERETROATIVO", "S", false, "Sim"},
    // default text for null, empty and a code outside the table alike
    CasoTextoOferecido{"PVLOCALIZACAO", "", true, "N - Nenhum"},
    CasoTextoOferecido{"PVLOCALIZACAO", "", false, "N - Nenhum"},
    CasoTextoOferecido{"PVLOCALIZACAO", "Q", false, "Q - Sequência"},
    CasoTextoOferecido{"I_CC", "4", false, "4 - Custo de Face"},             // a code of its table
    // the stores of their own: the codes they store show their texts again; an empty freight is "Nenhum"
    CasoTextoOferecido{"VALORUNITARIONF", "3", false, "Desconto Abaixo do Item"},
    CasoTextoOferecido{"UGFRETE", "", false, "Nenhum"},
    CasoTextoOferecido{"UGFRETE", "2", false, "Destinatário"},
    CasoTextoOferecido{"RECUPERAULTIMAINSERCAO", "TOD", false, "Todos"},
    CasoTextoOferecido{"RECUPERAULTIMAINSERCAO", "NEN", false, "Nenhum"},
    CasoTextoOferecido{"RECUPERAULTIMAINSERCAO", "T", false, ""},
    // security tab
    CasoTextoOferecido{"UGPERMISSAOMENU", "G", false, "G - Permissão por Grupo"},
    CasoTextoOferecido{"UGPERMISSAOMENU", "P", false, "Personalizado"},
    CasoTextoOferecido{"UGPERMISSAOMENU", "g", false, ""},
    CasoTextoOferecido{"PVIMPEDIRVENDEDOROP", "U", false, "U - Permissões Por Usuário/Agente"},
    CasoTextoOferecido{"PVIMPEDIRVENDEDOROP", "", false, ""},
    // fields the editor does not show
    CasoTextoOferecido{"UGHABILITASCROLL", "S", false, "Sim"},
    CasoTextoOferecido{"UGHABILITASCROLL", "Q", false, ""}));

// Tabs "Geral" and "Integração".
INSTANTIATE_TEST_SUITE_P(GeralIntegracao, TextosParametros, ::testing::Values(
    CasoTextoOferecido{"UGESPECIFICOEMPRESA", "", true, ""},
    CasoTextoOferecido{"OPCAOLOGON", "O", false, "O - Mostrar Ordens de Serviço Atrasadas"},
    CasoTextoOferecido{"UGCRT", "2", false, "2 - Simples Nacional - Excesso de sublimite da receita bruta"},
    CasoTextoOferecido{"MODOPROCURAOPERACAO", "X", false, "Código CFOP"},
    CasoTextoOferecido{"MODOPROCURAOPERACAO", "D", false, "Descrição"},
    CasoTextoOferecido{"I_FILIAL", "", false, "Não"},
    CasoTextoOferecido{"UGCOTACAOAUTOMATICA", "S", false, "Não"},
    CasoTextoOferecido{"UGSPED", "N", false, "N - Nenhum"},
    CasoTextoOferecido{"UGSPED", "Z", false, "N - Nenhum"},
    CasoTextoOferecido{"CXAVISABAIXA", "X", false, "S - Sim"},
    CasoTextoOferecido{"CXAVISABAIXA", "L", false, "L - Sem Lançamento Adicional"},
    CasoTextoOferecido{"UGFILTRAFILIAL", "Q", false, "Q - Opção R e Opção O"},
    CasoTextoOferecido{"PRABRECODIGO", "S", false, "Sim"},
    CasoTextoOferecido{"UGCALCULOCMVSP", "N", false, "Não"}));

// Tabs "Venda/Orçamento" and "Descontos".
INSTANTIATE_TEST_SUITE_P(VendaDescontos, TextosParametros, ::testing::Values(
    CasoTextoOferecido{"PVCONTACOMISSAO", "", false, ""},
    CasoTextoOferecido{"PVLIBERACLICRED", "Sim", false, "Sim"},
    CasoTextoOferecido{"REPOUSO", "S", false, "S - Alterável"},
    CasoTextoOferecido{"REPOUSO", "Z", false, ""},
    CasoTextoOferecido{"ATDESCONTO", "", false, "N - Nenhum"},
    CasoTextoOferecido{"PVLIBERATOTALITEM", "R", false, "Recalcular Impresso"},
    CasoTextoOferecido{"PRGRUPODESCONTO", "U", false, "U - Valida Valor e Desc. c\\ Senha p\\ Usuário"},
    CasoTextoOferecido{"PVTRUNCAVALOR", "T", false, "Total e Unitário com 2 Casas"},
    CasoTextoOferecido{"PVBAIXARIMPRIMIR", "T", false, "T - Trocar Operação Tipo \"C\""},
    CasoTextoOferecido{"PVDESCONTOQTDE", "", false, ""},
    CasoTextoOferecido{"PVOBRIGATORIOVALOR", "S", false, "Sim"}));

// Tabs "Nota Fiscal" and "Impressão".
INSTANTIATE_TEST_SUITE_P(NotaImpressao, TextosParametros, ::testing::Values(
    CasoTextoOferecido{"PVINTEGRAPENDENCIA", "", false, "N - Nenhum"},
    CasoTextoOferecido{"UGROMANEIO", "1", false, "1 - Sim"},
    CasoTextoOferecido{"UGMSGIBPT", "2", false, "2 - Mostrar Mensagem Imposto Fed/Est/Mun"},
    CasoTextoOferecido{"UGNFEBOLETOEXTENSAO", "", true, ""},      // null reads 0, which is no code
    CasoTextoOferecido{"UGNFEBOLETOEXTENSAO", "1", false, "1 - PDF"},
    CasoTextoOferecido{"UGMSGIBPT", "", true, ""},                 // read as text: a null is empty, not the code 0
    CasoTextoOferecido{"UGMSGIBPT", "0", false, "0 - Nenhum"},
    CasoTextoOferecido{"NFCONTINUA", "X", false, "Não"},
    CasoTextoOferecido{"NFBLOQUEIAEMISSAOCONF", "Não", false, "Não"},
    CasoTextoOferecido{"IMPRIMIRCOMPLPRODNF", "", false, "Não"},
    CasoTextoOferecido{"IMPRIMIRCOMPLPRODNF", "M", false, "Medidas ao Lado da Descrição do Grupo"},
    CasoTextoOferecido{"VLR_MVTO", "I", false, "I - FastReport Com Imagens"},
    CasoTextoOferecido{"NFLACUNA", "N", false, "Não"}));

// Tabs "Contas a Receber" and "Contabilidade".
INSTANTIATE_TEST_SUITE_P(ReceberContabilidade, TextosParametros, ::testing::Values(
    CasoTextoOferecido{"UGEMPATIVALOCAL", "P", false, "Por Filial"},
    CasoTextoOferecido{"UGEMPATIVALOCAL", "", false, ""}));

// Tab "Cliente/Fornecedor".
INSTANTIATE_TEST_SUITE_P(ClienteFornecedor, TextosParametros, ::testing::Values(
    CasoTextoOferecido{"UGCIDADEFIXA", "", false, "N - Nenhum"},
    CasoTextoOferecido{"CLMOSTRAOBS", "", false, "N - Nenhum"},
    CasoTextoOferecido{"CLDEFAULT", "", false, "N - Nenhum"},
    CasoTextoOferecido{"CLCONTATORESTRITO", "", false, "N - Nenhum"},
    CasoTextoOferecido{"CLDEFAULT", "U", false, "U - Não Permite que Usuários Comuns Exportem Cadastros"},
    CasoTextoOferecido{"UGCONTROLEPONTUACAO", "1", false, "1 - Pelo Pagamento do Contas a Receber"},
    CasoTextoOferecido{"UGCONTROLEPONTUACAO", "3", false, ""},
    CasoTextoOferecido{"UGCONTROLEPONTUACAO", "", true, ""}));

// Tabs "Produtos", "Ordem de Compra" and "Produção".
INSTANTIATE_TEST_SUITE_P(ProdutosCompraProducao, TextosParametros, ::testing::Values(
    CasoTextoOferecido{"I_CC", "", true, "1 - Carregar Preço de Venda"},
    CasoTextoOferecido{"PRLOTENACOMPOSICAO", "", true, ""},
    CasoTextoOferecido{"PRLOTENACOMPOSICAO", "0", false, "0 - Não"},
    CasoTextoOferecido{"ATMODOINSERIRPECA", "1", false, "1 - Desconto Valor Unitário"}));

// Tab "MorTec".
INSTANTIATE_TEST_SUITE_P(MorTec, TextosParametros, ::testing::Values(
    CasoTextoOferecido{"TIPO_IMP", "O", false, "Oficina de Veículos"},
    CasoTextoOferecido{"ULT_TPGRS", "C", false, "Controle de Andamento"},
    CasoTextoOferecido{"ATOPCAOOS", "V", false, "V - Gera PV Utilizando Quantidade (Sem Mensagens)"}));

// A text chosen in the editor (or typed) and what the field then holds; `antes` is the value held before.
struct CasoGuardaOferecido {
    const char* campo;
    const char* antes;
    const char* escolhido;
    const char* guarda;       // the stored value as text ("" = empty or null)
};
void PrintTo(const CasoGuardaOferecido& c, std::ostream* os)
{
    *os << c.campo << " <- '" << c.escolhido << "'";
}

class GuardaParametros : public BancoAdmin, public ::testing::WithParamInterface<CasoGuardaOferecido> {
protected:
    void SetUp() override
    {
        BancoAdmin::SetUp();
        ASSERT_TRUE(Conectar());
    }
};

TEST_P(GuardaParametros, TextoEscolhidoGuardaOCodigo)
{
    const CasoGuardaOferecido& c = GetParam();
    dm->quEmpresa.Edit();
    db::Field& f = dm->quEmpresa.FieldByName(QString::fromLatin1(c.campo));
    if (f.IsNumeric())
        f.SetValue(QString::fromUtf8(c.antes).toInt());
    else
        f.SetValue(QString::fromUtf8(c.antes));
    f.SetText(QString::fromUtf8(c.escolhido));
    const QString guardado = f.IsNumeric() && !f.IsNull() ? QString::number(f.AsInteger()) : f.AsString();
    dm->quEmpresa.Cancel();
    EXPECT_EQ(guardado, QString::fromUtf8(c.guarda));
}

INSTANTIATE_TEST_SUITE_P(Regras, GuardaParametros, ::testing::Values(
    // the default rule keeps what fits the column: one letter for one-letter options
    // rules of their own
    CasoGuardaOferecido{"UGFRETE", "", "Emitente", "1"},
    CasoGuardaOferecido{"MODOPROCURAOPERACAO", "C", "Código Interno", "I"},
    CasoGuardaOferecido{"MODOPROCURAOPERACAO", "D", "qualquer coisa", "C"},
    CasoGuardaOferecido{"RECUPERAULTIMAINSERCAO", "TOD", "Nenhum", "NEN"},
    CasoGuardaOferecido{"VALORUNITARIONF", "1", "Arredondar Valor Bruto e Gerar NF Sem % Desconto", "6"},
    // integer options: the number before the first "-", trimmed; 0 when there is none
    CasoGuardaOferecido{"UGESPECIFICOEMPRESA", "5", "  7  - com brancos", "7"},
    CasoGuardaOferecido{"UGESPECIFICOEMPRESA", "5", "abc - x", "0"}));

INSTANTIATE_TEST_SUITE_P(Abas, GuardaParametros, ::testing::Values(
    CasoGuardaOferecido{"UGSPED", "C", "Nenhum", "N"},
    CasoGuardaOferecido{"PVLIBERATOTALITEM", "N", "R - Recalcular Impresso", "R"},
    CasoGuardaOferecido{"NFBLOQUEIAEMISSAOCONF", "Não", "Sim", "Sim"},
    CasoGuardaOferecido{"UGMSGIBPT", "0", "1 - Mostrar Mensagem Imposto Total", "1"},
    CasoGuardaOferecido{"UGCONTROLEPONTUACAO", "0", "2 - Pagamento de CR com limite de resgate por pedido", "2"},
    CasoGuardaOferecido{"GPTERCEIRIZACAO", "0", "1 - Sim", "1"},
    CasoGuardaOferecido{"PRLOTENACOMPOSICAO", "1", "0 - Não", "0"},
    CasoGuardaOferecido{"CPOPCAO", "N", "S - Sobrescrever Contas Fixas", "S"},
    CasoGuardaOferecido{"ULT_TPGRS", "C", "Pedir Senha", "P"}));

// A password field keeps a one-way form of what was typed, never the text itself, and never shows it.
TEST_F(GuardaParametros, SenhaNaoFicaNemApareceComoDigitada)
{
    dm->quEmpresa.Edit();
    for (const char* campo : {"SENHAEXCLUSAOVENDAS", "SENHAMORREL", "MARGEMMINIMASENHA", "SENHACLIENTELIBERA"}) {
        db::Field& f = dm->quEmpresa.FieldByName(QString::fromLatin1(campo));
        f.SetText("abc123");
        EXPECT_FALSE(f.IsNull()) << campo;
        EXPECT_NE(f.AsString(), "abc123") << campo;
        EXPECT_FALSE(f.AsString().contains("abc123")) << campo;
        EXPECT_FALSE(f.DisplayText().contains("abc123")) << campo;
        EXPECT_TRUE(empresa::CampoSenha(QString::fromLatin1(campo))) << campo;
    }
    dm->quEmpresa.Cancel();
}

// The texts the editor offers, in its order (the stores of their own follow it), and the spellings it offers
// where they differ from the texts shown.
TEST(TextosOferecidosParametros, OrdemEGrafiasDoEditor)
{
    EXPECT_EQ(empresa::TextosOferecidos(QString("UGSPED")), (QStringList{"C - Validar Cadastros", "Nenhum"}));
    EXPECT_EQ(empresa::TextosOferecidos(QString("VALORUNITARIONF")),
              (QStringList{"Mostrar Desconto", "Não Mostrar Desconto", "Desconto Abaixo do Item",
                           "Gerar NF Sem % Desconto", "Ocultar Desconto Pedido",
                           "Arredondar Valor Bruto e Gerar NF Sem % Desconto"}));
    EXPECT_EQ(empresa::TextosOferecidos(QString("UGFRETE")),
              (QStringList{"Destinatário", "Emitente", "Destino e % Cidade", "Redespacho CidadeXTransportador",
                           "Nenhum"}));
    EXPECT_EQ(empresa::TextosOferecidos(QString("ATMODOINSERIRPECA")),
              (QStringList{"0 - Normal", "1 - Desconto no Valor Unitário", "2 - Desconto no Valor Unit. Apenas OS"}));
    EXPECT_EQ(empresa::TextosOferecidos(QString("CAD_UN_PLF")),
              (QStringList{"S - Simplificado", "C - Correlacionados", "N- Nenhum"}));

    const struct { const char* campo; const char* oferecido; const char* naoOferecido; } grafias[] = {
        {"PVLIBERATOTALITEM", "R - Recalcular Impresso", "Recalcular Impresso"},
        {"NFDADOSRODAPE", "Espécie dos Produtos (Rodapé)", "Espécie dos Produtos"},
        {"IMPRIMIRCOMPLPRODNF", "Medidas ao Lado da Descrição Do Grupo", "Medidas ao Lado da Descrição do Grupo"},
        {"PVABRIRRECIBO", "A - Apenas Consignação", "Apenas Consignação"},
    };
    for (const auto& g : grafias) {
        const QStringList t = empresa::TextosOferecidos(QString::fromLatin1(g.campo));
        EXPECT_TRUE(t.contains(QString::fromUtf8(g.oferecido))) << g.campo << ": " << t.join(" | ").toStdString();
        EXPECT_FALSE(t.contains(QString::fromUtf8(g.naoOferecido))) << g.campo;
    }

    // the customer-specific configurations: 76 texts in number order, each the number and " - "
    const QStringList esp = empresa::TextosOferecidos(QString("UGESPECIFICOEMPRESA"));
    ASSERT_EQ(esp.size(), 76);
    EXPECT_EQ(esp.first(), "0 - Nenhum");
    for (int n = 0; n < esp.size(); ++n)
        EXPECT_TRUE(esp[n].startsWith(QString::number(n) + " - ")) << esp[n].toStdString();
}

// Caption, label and tab of a field, and the name the change-reason question uses.
TEST(LegendasParametros, LegendaRotuloEAba)
{
    const struct { const char* campo; const char* legenda; const char* rotulo; const char* aba; } casos[] = {
        {"BAIRRO", "Bairro", "BAIRRO", "Cadastro"},                     // no label: the column name
        {"SENHAEXCLUSAOBALANCO", "Senha para Exclusão/Sincronia de Balanços", "Senha para exclusão de Balanços",
         "Segurança"},
        {"I_CP", "Integrar Contas Pagar à NF de Entrada (desdobramento automático)", "I_CP", "Integração"},
        {"REPOUSO", "Valor Unitário no Pedido de Venda", "Parar no valor unitário", "Venda/Orçamento"},
        {"ATDESCONTO", "Desconto na Ordem de Serviço", "ATDESCONTO", "Descontos"},
        {"NFALIQUOTAUNICA", "Atualização de Impostos na Nota Fiscal de Entrada", "NFALIQUOTAUNICA", "Nota Fiscal"},
        {"PVCODIGOORC", "Imprimir Código do Produto no Orçamento", "PVCODIGOORC", "Impressão"},
        {"I_CR", "Integrar Contas Receber ao Faturamento (desdobramento automático)", "Integra Ctas. Receb. ao Fat.",
         "Contas a Receber"},
        {"UGEMPATIVALOCAL", "Ativar Empresa Processada Local", "Empresa Ativa Local", "Contabilidade"},
        {"UGFORNECEDORCTB", "Opções Específicas no Cadastro do Fornecedor", "UGFORNECEDORCTB", "Cliente/Fornecedor"},
        {"PRODUTOREPETIDO", "Aceita Venda de Produtos Repetidos", "PRODUTOREPETIDO", "Produtos"},
        {"ATMODOINSERIRPECA", "Modo de Inserir Produtos (Pela Pesquisa Avançada)", "ATMODOINSERIRPECA", "Produtos"},
        {"I_CC", "Tipo de preços a carregar na nota fiscal de entrada e ordem de compra",
         "Preços da Entrada de NF (Compra)", "Ordem de Compra"},
        {"GPGERANS", "Gerar Número de Série  Sequencial Automático na Baixa de OP", "GPGERANS", "Produção"},
        {"TIPO_IMP", "Tipo Assistência Tecnica", "Tipo Assistência Técnica", "MorTec"},
    };
    for (const auto& c : casos) {
        const empresa::CampoParametro* p = empresa::CampoParametroPorNome(QString::fromLatin1(c.campo));
        ASSERT_NE(p, nullptr) << c.campo;
        EXPECT_EQ(empresa::LegendaParametro(c.campo), QString::fromUtf8(c.legenda)) << c.campo;
        EXPECT_EQ(empresa::RotuloParametro(c.campo), QString::fromUtf8(c.rotulo)) << c.campo;
        ASSERT_NE(p->aba, nullptr) << c.campo;
        EXPECT_EQ(QString::fromUtf8(p->aba), QString::fromUtf8(c.aba)) << c.campo;
    }
    // the question names a field by its label, else by its caption
    EXPECT_EQ(empresa::NomeParametroNaPergunta("BAIRRO"), "Bairro");
    EXPECT_EQ(empresa::NomeParametroNaPergunta("REPOUSO"), QString::fromUtf8("Parar no valor unitário"));
    // fields the editor does not show have no tab
    for (const char* campo : {"SMSPWD", "UGDATAVERSAO", "MMVENDA", "AUXILIAR1"}) {
        const empresa::CampoParametro* p = empresa::CampoParametroPorNome(QString::fromLatin1(campo));
        ASSERT_NE(p, nullptr) << campo;
        EXPECT_EQ(p->aba, nullptr) << campo;
    }
}

// A new branch row: the columns' types in the database and the values an insert naming only the code gets,
// shown through the record's rules.
struct CasoColuna {
    const char* campo;
    int tipo;                 // RDB$FIELD_TYPE: 37 varchar, 8 integer, 7 smallint, 27 double, 12 date, 261 blob
    int tamanho;              // characters of a varchar (0 otherwise)
    const char* valorNovo;    // nullptr: the column starts null
    const char* mostraNovo;   // the text shown in the new row (nullptr: not an option field)
};
void PrintTo(const CasoColuna& c, std::ostream* os) { *os << c.campo; }

class ColunasParametros : public BancoAdmin, public ::testing::WithParamInterface<CasoColuna> {
protected:
    void SetUp() override
    {
        BancoAdmin::SetUp();
        Executa("insert into EA (CODIGO) values ('77')");
        ASSERT_TRUE(Conectar());
    }
};

TEST_P(ColunasParametros, TipoEValorDaLinhaNova)
{
    const CasoColuna& c = GetParam();
    const QString sel = QString("select f.RDB$FIELD_TYPE, coalesce(f.RDB$CHARACTER_LENGTH, 0) from RDB$RELATION_FIELDS r"
                                " join RDB$FIELDS f on f.RDB$FIELD_NAME = r.RDB$FIELD_SOURCE"
                                " where r.RDB$RELATION_NAME = 'EA' and r.RDB$FIELD_NAME = '%1'").arg(c.campo);
    db::Query q(&dm->Database1);
    q.SetSQLText(sel);
    q.Open();
    ASSERT_FALSE(q.IsEmpty()) << "EA has no column " << c.campo;
    // a date column of a dialect 1 database is a timestamp (35)
    if (c.tipo == 12)
        EXPECT_TRUE(q.Fields(0).AsInteger() == 12 || q.Fields(0).AsInteger() == 35) << q.Fields(0).AsInteger();
    else
        EXPECT_EQ(q.Fields(0).AsInteger(), c.tipo);
    if (c.tipo == 37) {
        EXPECT_EQ(q.Fields(1).AsInteger(), c.tamanho);
    }
    q.Close();

    db::Query linha(&dm->Database1);
    linha.SetSQLText("select * from EA where CODIGO = '77'");
    linha.Open();
    ASSERT_FALSE(linha.IsEmpty());
    empresa::LigarTextosParametros(linha);
    db::Field& f = linha.FieldByName(QString::fromLatin1(c.campo));
    if (!c.valorNovo) {
        EXPECT_TRUE(f.IsNull()) << f.AsString().toStdString();
    } else if (f.IsNumeric()) {
        EXPECT_DOUBLE_EQ(f.AsFloat(), QString(c.valorNovo).toDouble());
    } else {
        EXPECT_EQ(f.AsString(), QString::fromUtf8(c.valorNovo));
    }
    if (c.mostraNovo) {
        EXPECT_EQ(f.DisplayText(), QString::fromUtf8(c.mostraNovo));
    }
}

INSTANTIATE_TEST_SUITE_P(Regras, ColunasParametros, ::testing::Values(
    CasoColuna{"CODIGO", 37, 2, "77", nullptr},
    CasoColuna{"ESTADO", 37, 2, nullptr, ""},
    CasoColuna{"UGPERMISSAOMENU", 37, 1, "N", "Não"},
    CasoColuna{"PVIMPEDIRVENDEDOROP", 37, 1, "N", "N - Nenhum"},
    CasoColuna{"PRPESQENTRADAOCULTAR", 37, 1, "N", "Não"},
    CasoColuna{"NOMEFANTASIA", 37, 60, nullptr, nullptr},
    CasoColuna{"EMAIL", 37, 100, nullptr, nullptr},
    CasoColuna{"LOGO01", 261, 0, nullptr, nullptr},
    CasoColuna{"CXDATAFECHAMENTO", 12, 0, nullptr, nullptr},
    CasoColuna{"SPDVERSAONFE", 37, 30, nullptr, nullptr},
    CasoColuna{"MMVENDA", 27, 0, "0", nullptr},
    CasoColuna{"UGSALDOSPEDMES", 8, 0, nullptr, nullptr},
    CasoColuna{"AUXILIAR1", 7, 0, "0", nullptr},
    CasoColuna{"AUXILIAR2", 27, 0, "0", nullptr},
    CasoColuna{"DBSITE", 37, 100, nullptr, nullptr}));

INSTANTIATE_TEST_SUITE_P(Abas, ColunasParametros, ::testing::Values(
    CasoColuna{"RECUPERAULTIMAINSERCAO", 37, 3, nullptr, ""},
    CasoColuna{"MODOPROCURAOPERACAO", 37, 1, "C", "Código CFOP"},
    CasoColuna{"TEMPOOCIOSO", 7, 0, "0", nullptr},
    CasoColuna{"MARGEMMINIMA", 27, 0, nullptr, nullptr},
    CasoColuna{"UGESPECIFICOEMPRESA", 8, 0, nullptr, ""},
    CasoColuna{"UGREPOSITORIODADOS", 37, 500, nullptr, nullptr},
    CasoColuna{"XMNUMMAX", 27, 0, "0", nullptr},
    CasoColuna{"UGFRETE", 37, 1, "2", "Destinatário"},
    CasoColuna{"PVABERTURA", 37, 1, "V", "V - Venda"},
    CasoColuna{"PVLIBERACLICRED", 37, 200, nullptr, ""},
    CasoColuna{"PVUNIRCLIENTEDIF", 37, 1, "S", "Sim"},
    CasoColuna{"NFALIQUOTAUNICA", 37, 1, "N", "E - Impostos de Entrada"},
    CasoColuna{"CRDATAEMISSAONF", 37, 1, "N", "Emissão"},
    CasoColuna{"VALORUNITARIONF", 8, 0, nullptr, ""},
    CasoColuna{"NFISENTOIR", 27, 0, "0", nullptr},
    CasoColuna{"NFBLOQUEIAEMISSAOCONF", 37, 200, nullptr, ""},
    CasoColuna{"UGROMANEIO", 8, 0, nullptr, ""},
    CasoColuna{"AFAUTOID", 37, 1, "N", "N- Nenhum"},
    CasoColuna{"UGEMPATIVALOCAL", 37, 1, "N", "Não"},
    CasoColuna{"CLDEFAULT", 37, 1, "N", "N - Nenhum"},
    CasoColuna{"UGCONTROLEPONTUACAO", 8, 0, nullptr, ""},
    CasoColuna{"PRODUTOREPETIDO", 37, 1, "S", "Sim"},
    CasoColuna{"OCTOTALITEM", 37, 1, "N", "B - Total = Bruto + IPI"},
    CasoColuna{"GPCOMLETO", 37, 1, "B", "Básico"},
    CasoColuna{"ATMODOINSERIRPECA", 37, 1, "0", "0 - Normal"},
    CasoColuna{"I_CC", 37, 1, nullptr, "1 - Carregar Preço de Venda"},
    CasoColuna{"GPTERCEIRIZACAO", 8, 0, nullptr, "0 - Não"},
    CasoColuna{"PRLOTENACOMPOSICAO", 8, 0, nullptr, ""},
    CasoColuna{"TIPO_IMP", 37, 1, nullptr, "Assistência Geral"},
    CasoColuna{"ULT_TPGRS", 37, 10, nullptr, "Não"}));

} // namespace

namespace {

// Every text the editor offers, chosen in a field of the record, stores the code it stands for; for a one-letter
// field under the default rule each offered text begins with its code (the rule keeps the first character). The
// row is read with the parameters' texts alone, without the change rules of the company window.
TEST_F(GuardaParametros, TodoTextoOferecidoGuardaSeuCodigo)
{
    QStringList falhas;
    int escolhidos = 0;
    db::UpdateSQL nuncaGravado;   // the row is edited and cancelled, never posted
    nuncaGravado.ModifySQL = QStringList{"update EA set CODIGO = CODIGO where 1 = 0"};
    db::Query linha(&dm->Database1);
    linha.UpdateObject = &nuncaGravado;
    linha.SetSQLText("select * from EA where CODIGO = '01'");
    linha.Open();
    ASSERT_FALSE(linha.IsEmpty());
    empresa::LigarTextosParametros(linha);
    linha.Edit();
    for (const empresa::CampoParametro& c : empresa::CatalogoParametros()) {
        if (!c.aba || (c.especie != empresa::EspecieParametro::Opcao && c.especie != empresa::EspecieParametro::SimNao))
            continue;
        db::Field* f = nullptr;
        try {
            f = &linha.FieldByName(c.Nome());
        } catch (const std::exception&) {
            continue;   // a column the upgrade has not added to this database
        }
        const QStringList textos = empresa::TextosOferecidos(c);
        const QStringList codigos = empresa::CodigosOferecidos(c.Nome());
        if (textos.size() != codigos.size()) {
            falhas << c.Nome() + ": " + QString::number(textos.size()) + " texts, " + QString::number(codigos.size())
                          + " codes";
            continue;
        }
        for (int i = 0; i < textos.size(); ++i) {
            ++escolhidos;
            f->SetText(textos[i]);
            const QString guardado = f->IsNumeric() && !f->IsNull() ? QString::number(f->AsInteger()) : f->AsString();
            if (guardado != codigos[i])
                falhas << c.Nome() + " <- '" + textos[i] + "': '" + guardado + "', not '" + codigos[i] + "'";
            if (c.guarda == empresa::RegraGuarda::Padrao && c.tipo == empresa::TipoParametro::Texto && c.tamanho == 1
                && !textos[i].startsWith(codigos[i]))
                falhas << c.Nome() + ": '" + textos[i] + "' does not begin with its code '" + codigos[i] + "'";
        }
    }
    linha.Cancel();
    EXPECT_GT(escolhidos, 1000) << "every option field's texts were chosen";
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// Every field the editor shows sits on one of its fifteen tabs, and every tab has fields.
TEST(AbasDosParametros, CadaCampoEmUmaDasAbas)
{
    const QStringList abas = {"Cadastro", "Segurança", "Geral", "Integração", "Venda/Orçamento", "Descontos",
                              "Nota Fiscal", "Impressão", "Contas a Receber", "Contabilidade", "Cliente/Fornecedor",
                              "Produtos", "Ordem de Compra", "Produção", "MorTec"};
    QMap<QString, int> porAba;
    QStringList fora;
    for (const empresa::CampoParametro& c : empresa::CatalogoParametros()) {
        if (!c.aba)
            continue;
        const QString aba = QString::fromUtf8(c.aba);
        if (!abas.contains(aba))
            fora << c.Nome() + ": " + aba;
        ++porAba[aba];
    }
    EXPECT_TRUE(fora.isEmpty()) << fora.join(", ").toStdString();
    for (const QString& a : abas)
        EXPECT_GT(porAba.value(a), 0) << a.toStdString();
}

} // namespace
