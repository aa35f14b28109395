// The manual upgrade window as a master meets it: every caption of its list of the upgrade history, the
// question before the older lines and its answer "Não", and a press with no line chosen.
#include "support/BancoAdmin.h"
#include "schema/upgrade/uAtualizacao.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"
#include <QComboBox>
#include <iterator>
#include <QPushButton>
#include <ostream>
#include <string>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace {

// Shared ground for the tests of the upgrade window. A test connects, opens the window, takes
// Objetos() and often Conexao() before a click, calls the click handler directly and compares both
// afterwards. The dialogs go through tela, where the answers are queued before the click and what
// was shown is read after it.
class AtualizacaoManual : public BancoAdmin {
protected:
    // The window is deleted before the base class takes down what it set up, so the form never
    // outlives the things it was opened on. A test that stops at Conectar() has opened no window;
    // deleting a null pointer does nothing, so that path needs no check.
    void TearDown() override
    {
        delete fmAtualizacao;
        // The pointer is not a member of this class and is handed to ShowForm again by the next
        // call of Janela(). Left as it was, it would still point at the deleted window.
        fmAtualizacao = nullptr;
        BancoAdmin::TearDown();
    }
    TfmAtualizacao& Janela() { return ui::ShowForm(fmAtualizacao); }
    // The server's number of the data module's attachment: a reconnection gives a new one.
    qint64 Conexao()
    {
        db::Query q(&dm->Database1);
        // RDB$DATABASE holds exactly one row, so the select gives one value and Fields(0) can be
        // read without looping. The query has to run on Database1 itself: on another connection,
        // current_connection would be the number of that other one.
        q.SetSQLText("select current_connection from RDB$DATABASE");
        q.Open();
        return q.Fields(0).AsLargeInt();
    }
    // What the database holds: a digest of every column's table, name, type and length, and of the procedures
    // and triggers by name and state.
    QString Objetos()
    {
        // The result has three parts split by '/', each a count and a sum, such as
        // "3:1500000/0:0/2:900". A sum does not depend on row order, so no ORDER BY is needed, and
        // mod keeps each term under 1000003 in size so that adding many 64-bit hashes cannot
        // overflow. Without the coalesce, a database with no procedures would give a null sum, and
        // one null makes the whole string null. Procedure and trigger bodies, indexes, generators
        // and row data are not in the digest: a step that touches only those leaves it equal.
        return Valor("select (select count(*) || ':' || sum(mod(hash(trim(r.RDB$RELATION_NAME) || '.' ||"
                     " trim(r.RDB$FIELD_NAME) || ':' || f.RDB$FIELD_TYPE || ':' || f.RDB$FIELD_LENGTH), 1000003))"
                     " from RDB$RELATION_FIELDS r join RDB$FIELDS f on f.RDB$FIELD_NAME = r.RDB$FIELD_SOURCE)"
                     " || '/' || (select count(*) || ':' || coalesce(sum(mod(hash(RDB$PROCEDURE_NAME), 1000003)), 0)"
                     " from RDB$PROCEDURES)"
                     " || '/' || (select count(*) || ':' || sum(mod(hash(trim(RDB$TRIGGER_NAME) || ':' ||"
                     " coalesce(RDB$TRIGGER_INACTIVE, 0)), 1000003)) from RDB$TRIGGERS) from RDB$DATABASE").toString();
    }
    // Kept as UTF-8 bytes, so each use passes it through QString::fromUtf8. It is the sentence
    // that marks the question of the older lines; the two other sentences of that question are
    // checked separately in the "Não" test.
    static constexpr const char* pergunta =
        "Essa atualização refere-se a procedimentos mais antigos que o recomendado para esse banco de dados!";
};

// The captions of the upgrade history, as the list shows them: numbering, spacing and trailing blanks.
const char* const legendas[] = {
    "0) 6 de Novembro de 2002  - Criar 3 campos em ArqChe",
    "1) 16 de Dezembro de 2002 - Criar tabela Augc16re (Arquivo de Retorno Bancário)",
    "2) 26 de Dezembro de 2002 - Criar campos de Margem Mínima  (augc01/ea)",
    "3) 27 de Dezembro de 2002 - Criar Tabela de Preço Médio (acec11bc)",
    "4) 05 de Janeiro de 2003  - Criar Store Procedure \"UltimoBalanco\"",
    "5) 07 de Janeiro de 2003  - Criar campos Itens por NF e Tipo Val.Unit. (augc01/ea) ",
    "6) 14 de Janeiro de 2003  - Criar campos BloqDiasAtraso e Compl (augc01/ea)",
    "7) 26 de Janeiro de 2003  - Criar Índices e STP referentes a Posição de Estoque",
    "8) 06 de Fevereiro de 2003- Criar Tabela de Aniversariantes (Augc3701) + Gen",
    "9) 19 de Fevereiro de 2003- Criar STP SPSubtraiEstoque",
    "10) 25 de Fevereiro de 2003- Criar tabela Augc19CC (Cadastro de Centros de Custo)",
    "11) 7 de Março de 2003     - Exclusão de Tabelas e Criação da Produção",
    "12) 20 de Março de 2003    - Adição de \"FreteValor\" e \"FreteTipo\" (Augc1601)",
    "13) 16 de Abril de 2003    - Alteração do Campo Cod_msg do Alfm2001 (varchar(3))",
    "14) 24 de Abril de 2003    - Criar tabelas da Contabilidade e Empresas Processadas",
    "15) 25 de Abril de 2003    - Criar tabelas de Devolução (adec01de e adec01deit)",
    "16) 21 de Maio de 2003     - Criação de Tabelas da Contabilidade Multiempresa",
    "17) 22 de Maio de 2003     - Adição de Campos Auxiliares no Avec85it",
    "18) 23 de Maio de 2003     - Adicionar Campo deitQuantidadeVendida (Adec01deit)",
    "19) 30 de Maio de2003      - Criação da tabela de Carta de Correção (Augc39ci)",
    "20) 6 de Junho de 2003     - Criar tabela de Faixas da EPP (Alfc29EF)",
    "21) 9 de Junho de 2003     - Criar Tabela de Guia da EPP ( Alfc26EG)",
    "22) 13 de Junho de 2003    - Criar tabela de descricao do produto (Acec11DA)",
    "23) 14 de Junho de 2003    - Criar tabela de Cadastro de Licitações(Aclc01LI)",
    "24) 07 de Julho de 2003    - Criar tabela da lixeira de Pedido de Vendas",
    "25) 08 de Julho de 2003    - Reformular Augc01pa (Emp.Proc.)",
    "26) 15 de Julho de 2003    - Adicionar Campos Augc01pa (Emp.Proc.)",
    "27) 23 de Julho de 2003    - Criar Tabela de Impostos (Alfc30IM)",
    "28) 01 de Agosto de 2003   - Criar Observação Adicional (Avec85VO)",
    "29) 02 de Agosto de 2003   - Criar Tabelas de Assistência Técnica",
    "30) 07 de Agosto de 2003   - Criar campos adicionais de referência no avec e adev",
    "31) 12 de Agosto de 2003   - Criar Observação adicional da OC (Acoc85co)",
    "32) 02 de setembro de 2003 - Criar campo fPlaca (Augc0501)",
    "33) 03 de setembro de 2003 - Criar tabelas de Transporte",
    "34) 04 de setembro de 2003 - Criar campos de Transporte no Fluxo (KM e Litros)",
    "35) 08 de setembro de 2003 - Campo Conta Contábil (Int) no Livro Fiscal",
    "36) 09 de setembro de 2003 - Campo deitReferenciaDocumento (Adec01deit)",
    "37) 02 de outubro de 2003   - Cria Data de Alteração em Clientes e Forn.",
    "38) 08 de outubro de 2003 - Criar Tabela de Configuração de Impressão ",
    "39) 09 de outubro de 2003 - 1º Pacote de Atualizações da Assistência Técnica ",
    "40) 10 de outubro de 2003 - Pacote de Atualização do Sistema de Produção",
    "41) 21 de Outubro de 2003 - Campos de INSS e IR na Ordem de Compra",
    "42) 22 de Outubro de 2003 - Criação campos de CNAB no Banco",
    "43) 24 de Outubro de 2003 - 2º Pacote de Atualizações da Assistência Técnica",
    "44) 30 de Outubro de 2003 - Criar campos de ISSQN no Acem1401",
    "45) 31 de Outubro de 2003 - Criar campos na Assistência,Transporte e Contatos",
    "46) 13 de Novembro de 2003 - Criar parâmetro da empresa (Tempo, Casas, Aux)",
    "47) 17 de Novembro de 2003 - Criar Tabela de Recibos (Augc40rb) e Http do Fornecedor",
    "48) 19 de Novembro de 2003 - 3º Pacote de Atualiz. da Assistência e Campo Data no Transp.",
    "49) 21 de Novembro de 2003 - Criar Campos de Local no Centro de Custo ",
    "50) 25 de Novembro de 2003 - Criar Campos de Entrega Parcial dos Itens do PV (Avec85it)",
    "51) 26 de Novembro de 2003 - Incluir Configuração de Arquivo de Movimentação ",
    "52) 01 de Dezembro de 2003 - Novos Campos Produto e Tabela de Fotografias",
    "53) 04 de Dezembro de 2003 - Criar Campos da Remessa na Tabela do Conhecimento",
    "54) 05 de Dezembro de 2003 - Criar Campos nas Tab. Defeito/Técnico/OS/Itens OS da Assit.Téc.",
    "55) 16 de Dezembro de 2003 - Alterar tamanho do campo Espécie do Livro Fiscal",
    "56) 19 de Dezembro de 2003 - Criar Tabela na Assist. de Eqtos. dos Técnicos (AATC06ATIT)",
    "57) 30 de Dezembro de 2003 - Criar STP de pesquisa de quantidade por local",
    "58) 02 de Dezembro de 2003 - Setar banco de dados com sql dialect 1  ",
    "59) 22 de Janeiro de 2004 - 4º Pacote de Atualização da Assistência ",
    "60) 01 de Março de 2004 - Pedido de Venda Personalização",
    "61) 03 de Março de 2004 - Criar Tabela da Agenda de SMS",
    "62) 26 de Março de 2004 - Criar Tabela de Requisição de Informação sobre Produto",
    "63) 31 de Março de 2004 - Criar tabela de permissão de itens do menu",
    "64) 07 de Junho de 2004 - Criar Comprovante de Ordem de Compra Personalizado",
    "65) 27 de Outubro de 2004 - Criar Triggers",
    "66) 09 de Dezembro de 2004 - Criar Configurações para Importação de Pedido via Texto",
    "67) 10 de Dezembro de 2004 - Criar Índices de Performance",
    "68) 14 de Março de 2005 - Criar STP de Baixa de Produto Referente Automático",
    "69) 23 de Março de 2005 - Criar Configuração Personalizada de Ordem de Serviço",
    "70) 24 de Março de 2005 - Dar Permissão Para Stored Procedures",
    "71) 14 de Maio de 2005 - Criar Configuração da 2º Via da Ordem de Serviço",
    "72) 12 de Setembro de 2005 - Criar Tabelas de Atualização da Produção (Avançado)",
    "73) 12 de Setembro de 2005 - Criar a Banda dos Veiculos na Impressão Personal da O.S. (2 Abas)",
    "74) 13 de Setembro de 2005 - Criar Outros Campos na Impressão Personal da O.S. (2 Abas)",
    "75) 03 de Outubro de 2005 - Criar STP Para Salvar Posição de Estoque Por Local",
    "76) 11 de Novembro de 2005 - Tabela de Numeração de Documentos",
    "77) 28 de Novembro de 2005 - Tabela de Solicitação de Peças (Assistência Técnica)",
    "78) 02 de Março de 2006 - STP que soma locais do Acec11po e atualiza Estoque no Acec1101",
    "79) 03 de Março de 2006 - STP para salvar usuário de inserção no acem14it",
    "80) 16 de Agosto de 2006 - Atualizações Anteriores à 2006",
    "81) 01 de Dezembro de 2006 - Tabelas do Sistema de Folha de Pagamento",
    "82) 11 de Abril de 2007 - Atualização da Relação de Pedido de Pendência",
    "83) 12 de Abril de 2007 - Criar Tabela Virtual de Ordem de Serviço Completa",
    "84) 12 de Fevereiro de 2009 - Trigger de Rateio de Desconto Geral",
    "85) 17 de Fevereiro de 2009 - Trigger de Calculo de ISSQN com Rateio de Desconto Geral",
    "86) 03 de Setembro de 2009 - Criar SYSTEMUSER (Apenas para administrador do sistema)",
    "87) 05 de Janeiro de 2010 - Criar tabela de Itens de Verificação RH",
    "88) 03 de Fevereiro de 2010 - Trigger automaticação campo NCM conforme Classificação Fiscal (NF-e)",
    "89) 11 de Agosto de 2010 - Carga na nova data de saída do Acem1401",
    "90) 23 de Novembro de 2010 - Trigger de Rateio de Frete no Item",
    "91) 05 de Janeiro de 2011 - Controle de importação de Itens do Avec85it",
    "92) 28 de Março de 2011 - Trigger de Rateio de Despesas/Seguro no Item",
    "93) 12 de Maio de 2011 - Trigger para cálculo do crédito gerado pelo desconto para o "
    "vendedor (* Verificar Parametro)",
    "94) 19 de Julho de 2012 - Criar Trigger de Integração com E-Commerce",
    "95) 27 de Julho de 2012 - Atualizar máscaras de telefone para 9 Dígitos",
    "96) 19 de Outubro de 2012 - Aumentar tamanho do Número do Pedido",
    "97) 01 de Junho de 2013 - Atualizar cadastro de Classificação Fiscal com NCM dos Produtos",
    "98) 06 de Agosto de 2013 - Criar Stored Procedure para Cálculo do CMV",
    "99) 19 de fevereiro de 2014 - Zerar Versão base de dados",
    "100) 26 de Janeiro de 2015 - Atualizar campo de Data do Documento da Tabela de "
    "Lotes/NS conforme NF (AUGC50NS.MEDATA)",
    "101) 04 de Maio de 2015 - Atualizar campo de Disponibilidade da Tabela de Lotes/Ns (AUGC50NS.NSSTATUS)",
    "102) 01 de Outubro de 2015 - Ajusta MEDATASAIDA de acordo com DATA_SAIDA na ACEM1401",
    "103) 01 de Abril de 2016 - Ajusta CLDATANASCIMENTO de acordo com DATA_NASCIMENTO na AUGC0301",
    "104) 06 de Junho de 2017 - Aumentar tamanho do código da tabela de vencimento",
    "105) Atualização Stored Procedure e Trigger do Controle de Estoque por Local",
};

// The list order matters beyond the texts: each caption's printed number equals its position, from
// 0 to 105, and the other tests choose a line by that number. Captions 93 and 100 are each written
// as two adjacent literals that the compiler joins; a comma between them would shift all the later
// ones by one.
TEST_F(AtualizacaoManual, ListaComAsLegendasDaHistoria)
{
    ASSERT_TRUE(Conectar());
    TfmAtualizacao& j = Janela();
    // Must be an ASSERT: the loop below runs to the count of the combo box and indexes legendas
    // with it, so a longer list would read past the end of the array.
    ASSERT_EQ(j.cbAtualizacao->count(), int(std::size(legendas)));
    for (int n = 0; n < j.cbAtualizacao->count(); ++n)
        EXPECT_EQ(j.cbAtualizacao->itemText(n), QString::fromUtf8(legendas[n])) << n;
}

// Lines 0 to 59 ask first; "Não" runs nothing, and the button is back once the handler ends.
TEST_F(AtualizacaoManual, LinhaAntigaPerguntaENaoNadaFaz)
{
    ASSERT_TRUE(Conectar());
    TfmAtualizacao& j = Janela();
    // 0 and 59 are the two ends of the range that asks. 29 is the line that reconnects before its
    // step, so it shows that the question comes ahead of the reconnection too.
    for (int indice : {0, 29, 59}) {
        // Empties the history of the previous round; the check for exactly one dialog below counts
        // from here.
        tela->Clear();
        const QString antes = Objetos();
        const qint64 conexao = Conexao();
        // Starts as true so that the check below fails if the callback never runs, and not only if
        // the button is still enabled.
        bool okDurante = true;
        // The handler returns only when it has finished, so the moment the question is up is the
        // one chance to see the button disabled. The callback captures by reference, which holds
        // because it is used up within this same round, as Pending() confirms.
        tela->AnswerQuestion(QString::fromUtf8("Não"), QString::fromUtf8(pergunta)).Meanwhile([&] {
            okDurante = j.btOK->isEnabled();
        });
        j.cbAtualizacao->setCurrentIndex(indice);
        j.btOKClick();
        EXPECT_EQ(tela->Pending(), 0) << indice << ": the question was asked";
        // Stops the test here on an empty history, since the lines below call first() on it.
        ASSERT_EQ(tela->History().size(), 1) << indice << ": nothing else shown";
        EXPECT_EQ(tela->History().first().buttons, (QStringList{"Sim", QString::fromUtf8("Não")}));
        // The sentences are looked for one by one with contains, so line breaks and spacing
        // between them are free to change.
        EXPECT_TRUE(tela->History().first().text.contains(
            QString::fromUtf8("A execução desse procedimento sem conhecimento técnico pode ocasionar problemas no "
                              "funcionamento do sistema.")));
        EXPECT_TRUE(tela->History().first().text.contains(
            QString::fromUtf8("Tem certeza de que deseja efetuar essa atualização ?")));
        EXPECT_FALSE(okDurante) << indice << ": disabled while it runs";
        EXPECT_TRUE(j.btOK->isEnabled()) << indice;
        EXPECT_EQ(Objetos(), antes) << indice;
        EXPECT_EQ(Conexao(), conexao) << indice << ": no reconnection";
        EXPECT_EQ(j.cbAtualizacao->currentIndex(), indice) << "the choice stays";
    }
}

// No line chosen: nothing runs.
TEST_F(AtualizacaoManual, SemLinhaEscolhidaNadaRoda)
{
    ASSERT_TRUE(Conectar());
    TfmAtualizacao& j = Janela();
    // Cleared after the window is open, so that only what the click shows is counted.
    tela->Clear();
    const QString antes = Objetos();
    // In a QComboBox, -1 means no current item. It is also below 60, so this shows that the
    // handler does not take it for an older line and ask.
    j.cbAtualizacao->setCurrentIndex(-1);
    j.btOKClick();
    EXPECT_TRUE(tela->History().isEmpty());
    EXPECT_EQ(Objetos(), antes);
    EXPECT_TRUE(j.btOK->isEnabled());
}

// The oldest lines reconnect only after their success: on a database that has them already their DDL fails,
// the step says so and the connection stays.
TEST_F(AtualizacaoManual, LinhaAntigaJaFeitaAvisaENaoReconecta)
{
    ASSERT_TRUE(Conectar());
    TfmAtualizacao& j = Janela();
    // All three are below 60, so each asks first and needs the "Sim" queued in its round.
    for (int indice : {0, 1, 11}) {
        tela->Clear();
        tela->AnswerQuestion("Sim", QString::fromUtf8(pergunta));
        const QString antes = Objetos();
        const qint64 conexao = Conexao();
        j.cbAtualizacao->setCurrentIndex(indice);
        // The checks after the try run whether or not the click throws, and the last one needs the
        // button enabled again even when an exception leaves the handler.
        try {
            j.btOKClick();
        } catch (const db::EAbort&) {
            // the silent abort after the step's message ends the click, as the application's handler takes it
        }
        // The question is a dialog as well, so it is the last message that must be the one of the
        // failed step.
        EXPECT_EQ(tela->LastMessage(),
                  QString::fromUtf8("Erro! Atualização não foi realizada, ou já tenha sido executada nesse banco de dados."))
            << indice;
        EXPECT_EQ(Conexao(), conexao) << indice << ": no reconnection after a failure";
        EXPECT_EQ(Objetos(), antes) << indice;
        EXPECT_TRUE(j.btOK->isEnabled()) << indice;
    }
}

// A line run twice leaves the schema as its first run left it.
TEST_F(AtualizacaoManual, LinhaRodadaDuasVezesNaoMudaMais)
{
    ASSERT_TRUE(Conectar());
    TfmAtualizacao& j = Janela();
    tela->CancelUnscripted = true;
    // All are 60 or above, so none asks the older-line question and no answer is queued.
    for (int indice : {60, 61, 63, 66, 69, 76, 77, 87}) {
        j.cbAtualizacao->setCurrentIndex(indice);
        j.btOKClick();
        // Taken after the first run and not before it: that run may create objects or find them
        // there already. Only the second run has to change nothing.
        const QString primeira = Objetos();
        // There is no try around either click, so a second run that ended in EAbort would fail the
        // test even with the schema unchanged.
        j.btOKClick();
        EXPECT_EQ(Objetos(), primeira) << indice;
        EXPECT_TRUE(dm->Database1.Connected()) << indice;
    }
}

// Which lines close and open the connection again: 29 before its step, 65 after it; the others of the
// per-object steps and the later lines keep it.
TEST_F(AtualizacaoManual, SoAsLinhasMarcadasReconectam)
{
    ASSERT_TRUE(Conectar());
    TfmAtualizacao& j = Janela();
    // The marked lines sit beside unmarked neighbours, 29 next to 30 and 65 next to 66, so a
    // reconnection spread over a whole range of lines would show up.
    const struct { int indice; bool reconecta; } casos[] = {
        {14, false}, {15, false}, {29, true}, {30, false}, {60, false}, {65, true}, {66, false}, {76, false},
    };
    for (const auto& c : casos) {
        tela->Clear();
        tela->CancelUnscripted = true;
        // Same limit as in the window: 59 is the last line that asks. An answer queued for 60 or
        // later would have no question to go to.
        if (c.indice < 60)
            tela->AnswerQuestion("Sim", QString::fromUtf8(pergunta));
        const qint64 conexao = Conexao();
        j.cbAtualizacao->setCurrentIndex(c.indice);
        try {
            j.btOKClick();
        } catch (const db::EAbort&) {
        }
        EXPECT_TRUE(dm->Database1.Connected()) << c.indice;
        EXPECT_EQ(Conexao() != conexao, c.reconecta) << c.indice;
        // Holds for the reconnecting lines too: after the connection has been closed and opened,
        // this dataset has to be open again, not just the connection.
        EXPECT_TRUE(dm->quEmpresa.Active()) << c.indice;
    }
}

} // namespace
